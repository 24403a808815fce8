#!/usr/bin/env bash
# Builds the Debian arm64 tree that the arm64 package is cross-compiled against and its tests run
# in (under qemu-user): Debian 12's own arm64 packages of the libraries Tavlo builds and tests with,
# fetched with debootstrap and unpacked, never installed into this system. (Installing them as
# :arm64 multiarch packages would upgrade this system's amd64 libc6, zlib, libpng and others to
# the archive's newest point release, under the feet of every other build and test on the machine.)
#
# Only the first stage of debootstrap runs (--foreign: download and unpack, no maintainer scripts,
# which would need the tree to be booted or chrooted through binfmt_misc); every downloaded
# package is then unpacked into the tree, and the two caches a GTK program reads at start (the
# pixbuf loaders, the GSettings schemas) are made here.
#
# Cached in ${XDG_CACHE_HOME:-~/.cache}/tavlo/arm64-sysroot-<hash of this script>, reused when
# complete. Prints the tree's path (last line of standard output).
# Usage: scripts/arm64/build-sysroot.sh [--print-path]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
script_hash=$(sha256sum "$here/build-sysroot.sh" | cut -c1-16)
cache_root=${TAVLO_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavlo}
root=$cache_root/arm64-sysroot-$script_hash

if [ "${1:-}" = --print-path ]; then echo "$root"; exit 0; fi
if [ -f "$root/.complete" ]; then
  echo "arm64 tree: reusing $root" >&2
  echo "$root"
  exit 0
fi
for tool in debootstrap qemu-aarch64-static dpkg-deb glib-compile-schemas; do
  command -v "$tool" >/dev/null || { echo "build-sysroot: $tool missing; run scripts/install-deps.sh --arm64" >&2; exit 1; }
done

# What the program links, what its tests link, and the fonts its labels need.
packages=(
  libc6-dev libstdc++-12-dev libwxgtk3.2-dev libgtk-3-dev libqrencode-dev libnm-dev
  libgtest-dev libzxing-dev
  fonts-dejavu-core fonts-wqy-microhei
)

# The system's own Debian mirror and suite, as scripts/windows/build-deps.sh reads them.
mirror= suite=
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  read -r mirror suite < <(awk '
    function flush() { if (uri != "" && plain != "" && !done) { print uri, plain; done = 1 } uri = ""; plain = "" }
    /^[ \t]*$/ { flush(); next }
    /^URIs:/ { uri = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i !~ /-/) { plain = $i; break } }
    END { flush() }' /etc/apt/sources.list.d/debian.sources) || true
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  read -r mirror suite < <(awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    if ($(i + 1) !~ /-/) { print $i, $(i + 1); exit } }' /etc/apt/sources.list) || true
fi
[ -n "$mirror" ] && [ -n "$suite" ] || { echo "build-sysroot: no Debian mirror in the system's apt sources" >&2; exit 1; }

start=$(date +%s)
rm -rf "$root"
mkdir -p "$root"
echo "build-sysroot: debootstrap arm64 $suite from $mirror" >&2
debootstrap --foreign --arch=arm64 --variant=minbase --components=main \
  --keyring=/usr/share/keyrings/debian-archive-keyring.gpg \
  --include="$(IFS=,; echo "${packages[*]}")" "$suite" "$root" "$mirror" >&2

# Each package unpacked, and recorded in the tree's own dpkg database as dpkg-shlibdeps reads it
# (the tree is not movable: its database names where it lies):
# the status entry, the file list, and the shlibs and symbols files that give Depends its versions.
echo "build-sysroot: [$(( $(date +%s) - start ))s] unpacking $(ls "$root"/var/cache/apt/archives/*.deb | wc -l) packages" >&2
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates"
echo 1 >"$admin/info/format"  # the multiarch layout: arm64 packages' files named pkg:arm64.*
: >"$admin/status"
control=$(mktemp -d)
for deb in "$root"/var/cache/apt/archives/*.deb; do
  dpkg-deb -x "$deb" "$root"
  rm -rf "$control" && dpkg-deb -e "$deb" "$control"
  name=$(dpkg-deb -f "$deb" Package)
  # This system's dpkg, whose own architecture is amd64, names an arm64 package's files after it.
  deb_arch=$(dpkg-deb -f "$deb" Architecture)
  [ "$deb_arch" = all ] || name=$name:$deb_arch
  for file in shlibs symbols; do
    [ -f "$control/$file" ] && cp "$control/$file" "$admin/info/$name.$file"
  done
  # The tree's place on this machine leads each path: dpkg-shlibdeps looks the found library up by it.
  dpkg-deb --fsys-tarfile "$deb" | tar -t | sed "s|^\./|$root/|; s|/\$||" >"$admin/info/$name.list"
  { sed '/^Package:/a Status: install ok installed' "$control/control"; echo; } >>"$admin/status"
done
rm -rf "$control"
rm -rf "$root"/var/cache/apt/archives/*.deb "$root/debootstrap"

# Absolute links (libm.so -> /lib/aarch64-linux-gnu/libm.so.6) would point into this system's own
# folders: made relative, they stay inside the tree, for the cross linker and for qemu alike.
find "$root" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
  ln -sfnr "$root$(readlink "$link")" "$link"
done

# qemu-user cannot start another arm64 program without binfmt_misc, so the tree has no shell of
# its own: a test's popen("zbarimg ...") then reaches the host's /bin/sh and the host's decoders.
rm -f "$root/usr/bin/sh" "$root/bin/sh"

# The caches maintainer scripts would have made.
# The loaders are named by their path as the program will see it (qemu maps / into the tree).
loaders_dir=/usr/lib/aarch64-linux-gnu/gdk-pixbuf-2.0/2.10.0
loaders=()
for loader in "$root$loaders_dir"/loaders/*.so; do loaders+=("${loader#"$root"}"); done
QEMU_LD_PREFIX=$root qemu-aarch64-static \
  "$root/usr/lib/aarch64-linux-gnu/gdk-pixbuf-2.0/gdk-pixbuf-query-loaders" "${loaders[@]}" \
  >"$root$loaders_dir/loaders.cache"
glib-compile-schemas "$root/usr/share/glib-2.0/schemas"

touch "$root/.complete"
echo "arm64 tree built in $(( $(date +%s) - start )) s into $root" >&2
echo "$root"
