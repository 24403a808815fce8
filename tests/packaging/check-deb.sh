#!/usr/bin/env bash
# Builds the Debian package with CPack and checks its control fields and its contents without
# installing it: installing would change the machine the tests run on.
# Usage: check-deb.sh BUILD_DIR WORK_DIR PROJECT_VERSION EXPECTED_FILE_LIST PROGRAM
set -euo pipefail
build_dir=$1 work=$2 version=$3 expected_list=$4 program=$5
. "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB -B "$work" --config "$build_dir/CPackConfig.cmake" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log" >&2; exit 1; }

arch=$(dpkg --print-architecture)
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
depends=$(field Depends)
echo "Depends: $depends"
depends_names=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
# Only the program's own architecture's folder: Wine brings libc6-i386, and cross toolchains their
# own copies, which ship the same names elsewhere.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)
for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  owner=$(dpkg -S "*/$multiarch/$soname" 2>/dev/null | head -n1 | cut -d: -f1 || true)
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

finish
