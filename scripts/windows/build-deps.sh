#!/usr/bin/env bash
# Builds the libraries Tavlo.exe links, for x86_64-w64-mingw32, from Debian's own source packages:
# zlib, libpng1.6, libjpeg-turbo, qrencode, googletest and wxwidgets3.2 (static, unicode, MSW, only the
# parts Tavlo uses). Prints the prefix they are installed in (last line of standard output).
#
# Sources come by package name with `apt-get source`, through an apt configuration of our own (a deb-src
# entry whose mirror and suite are read from this system's sources, and lists, cache and state folders
# of our own): the system's apt configuration is never touched. Each upstream tarball is checked against
# the sha256 its .dsc names before it is unpacked.
#
# The result is cached in ${XDG_CACHE_HOME:-~/.cache}/tavlo/mingw-deps-<hash of this script>, and reused
# when it is complete: a changed script builds afresh into a new folder.
# Usage: scripts/windows/build-deps.sh [--print-prefix]   (the latter only prints, builds nothing)
set -euo pipefail

HOST=x86_64-w64-mingw32
here=$(cd "$(dirname "$0")" && pwd)
script_hash=$(cat "$here/build-deps.sh" "$here/../../cmake/mingw-w64.cmake" | sha256sum | cut -c1-16)
cache_root=${TAVLO_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tavlo}
prefix=$cache_root/mingw-deps-$script_hash
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

if [ "${1:-}" = --print-prefix ]; then echo "$prefix"; exit 0; fi
if [ -f "$prefix/.complete" ]; then
  echo "Windows dependencies: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

for tool in $HOST-gcc-posix $HOST-g++-posix $HOST-windres apt-get dpkg-source cmake make; do
  command -v "$tool" >/dev/null || { echo "build-deps: $tool missing; run scripts/install-deps.sh --windows" >&2; exit 1; }
done

start=$(date +%s)
work=$cache_root/work-$script_hash
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/etc/preferences.d" \
         "$work/apt/etc/sources.list.d" "$work/src" "$prefix"

# --- private apt configuration --------------------------------------------------------------------
# The first Debian archive entry of the system (not security, not updates) gives mirror, suite, key.
mirror= suite= keyring=
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  # deb822: stanzas separated by blank lines; take the first with a plain suite among its Suites.
  read -r mirror suite keyring < <(awk '
    function flush() { if (uri != "" && plain != "" && !done) { print uri, plain, (key == "" ? "-" : key); done = 1 }
                       uri = ""; plain = ""; key = "" }
    /^[ \t]*$/ { flush(); next }
    /^URIs:/ { uri = $2 }
    /^Signed-By:/ { key = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i !~ /-/) { plain = $i; break } }
    END { flush() }' /etc/apt/sources.list.d/debian.sources) || true
fi
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
  read -r mirror suite < <(awk '$1 == "deb" { i = 2; if ($2 ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
    if ($(i + 1) !~ /-/) { print $i, $(i + 1); exit } }' /etc/apt/sources.list) || true
fi
[ -n "$mirror" ] && [ -n "$suite" ] || { echo "build-deps: no Debian mirror found in the system's apt sources" >&2; exit 1; }
[ "${keyring:--}" != - ] || keyring=/usr/share/keyrings/debian-archive-keyring.gpg
echo "deb-src [signed-by=$keyring] $mirror $suite main" > "$work/apt/etc/sources.list"
echo "build-deps: sources from $mirror $suite" >&2

apt_opts=(
  -o Dir::Etc::SourceList="$work/apt/etc/sources.list"
  -o Dir::Etc::SourceParts="$work/apt/etc/sources.list.d"
  -o Dir::Etc::PreferencesParts="$work/apt/etc/preferences.d"
  -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache="$work/apt/cache"
  -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=
  -o APT::Sandbox::User="$(id -un)"
  -o Debug::NoLocking=1
)
apt-get "${apt_opts[@]}" -qq update

# fetch PACKAGE: downloads the source package into $work/src/PACKAGE, checks the upstream tarball
# against the .dsc's sha256 and unpacks it; prints the folder of the unpacked upstream sources.
fetch() {
  local pkg=$1 dir=$work/src/$1 dsc orig want got top
  mkdir -p "$dir"
  # qrencode's .debian.tar.xz is missing on the archive: apt-get exits 100 after the upstream tarball
  # arrived. Only the upstream tarball is used, and it is verified below, so go on.
  (cd "$dir" && apt-get "${apt_opts[@]}" -qq --download-only source "$pkg" >&2) ||
    echo "build-deps: apt-get source $pkg exited $?; checking what arrived" >&2
  dsc=$(ls "$dir"/*.dsc | head -n1)
  orig=$(ls "$dir"/*.orig.tar.* | grep -v '\.asc$' | head -n1)
  want=$(awk '/^Checksums-Sha256:/ { on = 1; next } /^[^ ]/ { on = 0 }
              on && $3 ~ /\.orig\.tar\./ && $3 !~ /\.asc$/ { print $1 }' "$dsc")
  got=$(sha256sum "$orig" | cut -d' ' -f1)
  if [ -z "$want" ] || [ "$want" != "$got" ]; then
    echo "build-deps: $(basename "$orig"): sha256 $got, the .dsc says ${want:-nothing}" >&2
    exit 1
  fi
  echo "build-deps: $(basename "$orig") sha256 matches $(basename "$dsc")" >&2
  top=$(tar -tf "$orig" | head -n1 | cut -d/ -f1)
  tar -xf "$orig" -C "$dir"
  echo "$dir/$top"
}

export PATH="$prefix/bin:$PATH"
export CC=$HOST-gcc-posix CXX=$HOST-g++-posix AR=$HOST-ar RANLIB=$HOST-ranlib RC=$HOST-windres
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib"
export CFLAGS="-O2" CXXFLAGS="-O2"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=
cmake_opts=(-DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)
step() { echo "build-deps: [$(( $(date +%s) - start ))s] $*" >&2; }

# Everything is fetched and checked first, so that a missing package fails in seconds, not minutes.
declare -A srcdir
for pkg in zlib libpng1.6 libjpeg-turbo qrencode googletest wxwidgets3.2; do
  step "fetch $pkg"
  srcdir[$pkg]=$(fetch "$pkg")
done

step zlib
src=${srcdir[zlib]}
# The dfsg tarball has no win32/Makefile.gcc; zlib's own configure cross-builds given CHOST.
(cd "$src" && CHOST=$HOST ./configure --static --prefix="$prefix" >&2 && make -j"$jobs" >&2 && make install >&2)

step libpng1.6
src=${srcdir[libpng1.6]}
(cd "$src" && ./configure --host=$HOST --prefix="$prefix" --disable-shared --enable-static >&2 &&
  make -j"$jobs" >&2 && make install >&2)

step libjpeg-turbo
src=${srcdir[libjpeg-turbo]}
cmake -S "$src" -B "$src/build" "${cmake_opts[@]}" -DENABLE_SHARED=OFF -DENABLE_STATIC=ON \
  -DWITH_TURBOJPEG=OFF -DWITH_SIMD=OFF -DCMAKE_SYSTEM_PROCESSOR=AMD64 >&2
cmake --build "$src/build" -j "$jobs" >&2 && cmake --install "$src/build" >&2

step qrencode
src=${srcdir[qrencode]}
cmake -S "$src" -B "$src/build" "${cmake_opts[@]}" -DWITH_TOOLS=OFF -DWITH_TESTS=OFF >&2
cmake --build "$src/build" -j "$jobs" >&2 && cmake --install "$src/build" >&2

step googletest
src=${srcdir[googletest]}
cmake -S "$src" -B "$src/build" "${cmake_opts[@]}" -DBUILD_GMOCK=OFF -Dgtest_force_shared_crt=OFF >&2
cmake --build "$src/build" -j "$jobs" >&2 && cmake --install "$src/build" >&2

step wxwidgets3.2
src=${srcdir[wxwidgets3.2]}
# Static, unicode, MSW, with png/jpeg/zlib from above (Debian's tarball bundles none) and without
# every library Tavlo does not use. Its configure refuses --disable-xml; --without-expat turns xml off
# (Debian's tarball carries no expat anyway).
mkdir -p "$src/build-msw"
(cd "$src/build-msw" && ../configure --host=$HOST --prefix="$prefix" \
  --with-msw --disable-shared --enable-unicode \
  --with-libpng=sys --with-libjpeg=sys --with-zlib=sys --without-libtiff --without-liblzma \
  --without-libcurl --without-opengl --without-expat --with-regex=builtin \
  --disable-html --disable-xrc --disable-aui --disable-stc --disable-richtext --disable-propgrid \
  --disable-ribbon --disable-webview --disable-mediactrl --disable-webrequest --disable-sound \
  --disable-tests >&2 &&
  make -j"$jobs" >&2 && make install >&2)

step done
echo "$(( $(date +%s) - start ))" > "$prefix/.build-seconds"
touch "$prefix/.complete"
rm -rf "$work"
echo "Windows dependencies built in $(( $(date +%s) - start )) s into $prefix" >&2
echo "$prefix"
