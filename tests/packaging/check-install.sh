#!/usr/bin/env bash
# Installs into a staging root under an unusual prefix and checks that every file lands under
# that prefix, where the freedesktop.org lookups (menus, icon theme, AppStream) will find it.
# Usage: check-install.sh BUILD_DIR WORK_DIR PROJECT_VERSION EXPECTED_FILE_LIST
set -euo pipefail
build_dir=$1 work=$2 version=$3 expected_list=$4
. "$(dirname "$0")/common.sh"

# A destination written as an absolute path would escape this prefix and show up below.
prefix=/opt/tavlo-staged
root=$work/root
rm -rf "$work"
mkdir -p "$work"
DESTDIR=$root cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log"

tree=$root$prefix
(cd "$root" && find . ! -type d | sed 's|^\./||' | sort) >"$work/actual.txt"
sed "s|^|${prefix#/}/|" "$expected_list" | sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/actual.txt" || fail "installed files differ from $expected_list"

[ -x "$tree/bin/tavlo" ] || fail "bin/tavlo is not executable"

# Icons: hicolor looks a picture up by its directory, so the pixels must match the size it claims.
for icon in "$tree"/share/icons/hicolor/*/apps/*.png; do
  [ -e "$icon" ] || continue
  dir_size=$(basename "$(dirname "$(dirname "$icon")")")
  expect_eq "size of $icon" "$dir_size" "$(png_size "$icon")"
done

desktop=$(ls "$tree"/share/applications/*.desktop 2>/dev/null | head -n1)
metainfo=$(ls "$tree"/share/metainfo/*.metainfo.xml 2>/dev/null | head -n1)
if [ -n "$desktop" ] && [ -n "$metainfo" ]; then
  app_id=$(basename "$desktop" .desktop)
  field() { awk -v key="$1=" 'index($0, key) == 1 { print substr($0, length(key) + 1); exit }' "$desktop"; }
  exec_program=$(field Exec | cut -d' ' -f1)
  [ -x "$tree/bin/$exec_program" ] || fail "Exec=$exec_program is not an installed program"
  expect_eq "desktop Icon" "$app_id" "$(field Icon)"
  for edge in 48 64 128 256; do
    [ -f "$tree/share/icons/hicolor/${edge}x${edge}/apps/$app_id.png" ] || fail "no ${edge}px icon named $app_id"
  done

  expect_eq "metainfo file name" "$app_id.metainfo.xml" "$(basename "$metainfo")"
  expect_eq "metainfo id" "$app_id" "$(sed -n 's|.*<id>\(.*\)</id>.*|\1|p' "$metainfo" | head -n1)"
  expect_eq "metainfo launchable" "$app_id.desktop" \
    "$(sed -n 's|.*<launchable type="desktop-id">\(.*\)</launchable>.*|\1|p' "$metainfo")"
  # Software centres announce the newest release: a version bump needs its entry.
  expect_eq "newest metainfo release" "$version" \
    "$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n1)"
  grep -q '<content_rating type="oars-1\.[01]"' "$metainfo" || fail "metainfo has no OARS content rating"
  [ "$(grep -c '<screenshot[ >]' "$metainfo")" -ge 1 ] || fail "metainfo has no screenshot"
else
  fail "no desktop entry or no metainfo installed"
fi

# AppStream's own view of the installed tree: it resolves the launchable to the desktop entry.
if ! appstreamcli validate-tree --no-net "$tree" >"$work/validate-tree.log" 2>&1 \
   || grep -Eq '^ *[EW]: ' "$work/validate-tree.log"; then
  cat "$work/validate-tree.log" >&2
  fail "appstreamcli validate-tree"
fi

finish
