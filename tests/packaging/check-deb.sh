#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and its contents without
# installing it: installing would change the machine the tests run on.
# Usage: check-deb.sh BUILD_DIR WORK_DIR PROJECT_VERSION EXPECTED_FILE_LIST PROGRAM [ARCH [DPKG_ADMINDIR]]
#   ARCH: the package's Debian architecture (this machine's by default); DPKG_ADMINDIR: the dpkg
#   database that knows the program's libraries (a cross build's tree has its own).
set -euo pipefail
build_dir=$1 work=$2 version=$3 expected_list=$4 program=$5
arch=${6:-$(dpkg --print-architecture)} admindir=${7:-/var/lib/dpkg}
. "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB -B "$work" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }

deb=$work/tavlo_${version}_${arch}.deb
if [ ! -f "$deb" ]; then
  ls "$work" >&2
  fail "no $(basename "$deb")"
  finish
fi

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq Package tavlo "$(field Package)"
expect_eq Version "$version" "$(field Version)"
expect_eq Architecture "$arch" "$(field Architecture)"
expect_eq Section utils "$(field Section)"
expect_eq Priority optional "$(field Priority)"
expect_eq Recommends "fonts-wqy-microhei | fonts-noto-cjk" "$(field Recommends)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is not 'Name <address>': $(field Maintainer)"
[ -n "$(field Homepage)" ] || fail "no Homepage"
description=$(field Description)
[ -n "$(head -n1 <<<"$description")" ] || fail "Description has no synopsis"
[ "$(wc -l <<<"$description")" -ge 2 ] || fail "Description has no long text"
awk 'length > 80 { exit 1 }' <<<"$description" || fail "Description has lines over 80 columns"
# grep -q reads from files here: behind a pipe its early exit would fail the writer (pipefail).
dpkg-deb -I "$deb" >"$work/info.txt"
grep -qw md5sums "$work/info.txt" || fail "no md5sums in the control archive"

# Depends must come from what the program really links: each directly linked library's
# package has to be there, found the way the system finds it, not from a list kept by hand.
# So must the package of each library loaded when first needed (TAVLO_LOADED_LIBRARIES), which
# the program must not link: linked, it would be loaded at every start after all.
loaded=${TAVLO_LOADED_LIBRARIES:-}
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
for soname in $loaded; do
  if grep -qxF "$soname" <<<"$needed"; then fail "$soname is linked, though loaded only when needed"; fi
done
depends=$(field Depends)
echo "Depends: $depends"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
# Only the package's own architecture's folder: Wine brings libc6-i386, cross toolchains and
# multiarch packages their own copies, which ship the same names elsewhere.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH -a "$arch" 2>/dev/null)
for soname in $needed $loaded; do
  owner=$(dpkg-query --admindir="$admindir" -S "*/$multiarch/$soname" 2>/dev/null | head -n1 | cut -d: -f1 || true)
  if [ -z "$owner" ]; then
    fail "no Debian package ships $soname"
  elif ! grep -qxF "$owner" <<<"$depends_names"; then
    fail "$soname comes from $owner, which Depends lacks"
  fi
done

# Contents: the same files as a plain install under /usr, owned by root, with usual modes.
dpkg-deb -c "$deb" >"$work/contents.txt"
awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' "$work/contents.txt" | sort >"$work/actual.txt"
sed 's|^|usr/|' "$expected_list" | sort >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/actual.txt" || fail "package files differ from $expected_list"
while read -r mode owner _ _ _ path _; do
  expect_eq "owner of $path" root/root "$owner"
  case "$mode:$path" in
    d*) want=drwxr-xr-x ;;
    *:./usr/bin/*) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  expect_eq "mode of $path" "$want" "$mode"
done <"$work/contents.txt"

# Debian ships programs stripped; the build keeps its debug information.
dpkg-deb -x "$deb" "$work/extracted"
readelf -S "$work/extracted/usr/bin/tavlo" >"$work/sections.txt"
if grep -q '\.debug_info' "$work/sections.txt"; then
  fail "usr/bin/tavlo still has debug information"
fi

# The changelog's newest entry names this version; the manual pages read without a groff complaint.
zcat "$work/extracted/usr/share/doc/tavlo/changelog.gz" >"$work/changelog"
expect_eq "changelog version" "$version" "$(dpkg-parsechangelog -l "$work/changelog" -S Version)"
for page in man/man1/tavlo.1.gz man/zh_CN/man1/tavlo.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$work/extracted/usr/share/$page" \
    >"$work/page.txt" 2>"$work/man.log" || fail "man cannot read $page"
  # CJK lines have no spaces to break at: groff's wrapping remarks on the Chinese page say nothing.
  grep -v -e "can't break line" -e 'cannot adjust line' "$work/man.log" >&2 && fail "groff complains about $page"
  grep -q -e 'XDG_RUNTIME_DIR/Tavlo v'"$version" "$work/page.txt" || fail "$page does not say where the lock is"
done

# Debian's own review of a package: every tag counts, down to the pedantic and experimental ones.
command -v lintian >/dev/null || fail "no lintian (scripts/install-deps.sh installs it)"
lintian --pedantic -I -E --color never "$deb" >"$work/lintian.log" 2>"$work/lintian.err" || true
grep -v 'running with root privileges' "$work/lintian.err" >&2 || true
if grep -E '^[EWIPXOCMN]: ' "$work/lintian.log" >&2; then
  fail "lintian has remarks on $(basename "$deb")"
fi

finish
