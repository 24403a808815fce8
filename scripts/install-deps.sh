#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only those missing.
# Usage: scripts/install-deps.sh [--windows | --arm64] [extra-package ...]
#   --windows  also the host packages of the Windows targets (scripts/windows/install-deps.sh)
#   --arm64    also the host packages of the Linux arm64 targets (scripts/arm64/install-deps.sh)
set -euo pipefail

case "${1:-}" in
  --windows) shift; exec "$(dirname "$0")/windows/install-deps.sh" "$@" ;;
  --arm64) shift; exec "$(dirname "$0")/arm64/install-deps.sh" "$@" ;;
  --no-windows) shift ;;
esac

packages=(
  # build
  cmake g++ make pkg-config
  libwxgtk3.2-dev libgtk-3-dev libqrencode-dev
  # tests and benchmarks
  libgtest-dev libbenchmark-dev libzxing-dev zbar-tools zxing-cpp-tools
  xvfb xauth xdotool openbox imagemagick
  # make fuzz: clang 14 and its runtime libraries, which carry libFuzzer
  clang libclang-rt-14-dev
  # end-to-end tests and start-up benchmark: their drivers, window properties
  python3 x11-utils
  # copying and printing: the clipboard read back as a picture, the printed PDF measured; a colour
  # emoji font, as desktops have, for the printed cards' names
  xclip poppler-utils fonts-noto-color-emoji
  # vector pictures: the SVG rendered by librsvg and by CairoSVG, checked by xmllint
  librsvg2-bin python3-cairosvg libxml2-utils
  # the screen-reader test: a D-Bus session, the accessibility bus, AT-SPI read from Python
  dbus-daemon at-spi2-core gir1.2-atspi-2.0 python3-gi
  # packaging: desktop entry and metainfo validators, dpkg-shlibdeps and dpkg-buildflags, windres
  # for the .rc, hardening-check (devscripts), lintian, man for the manual pages
  desktop-file-utils appstream dpkg-dev binutils-mingw-w64-x86-64 devscripts lintian man-db
  # saved networks on Linux: libnm; its tests start Debian's own NetworkManager daemon, unpacked
  # into ~/.cache/tavlo (never installed: the package would start and enable its service), so only
  # the libraries it needs beyond libnm's are packages here; polkit is python3-dbusmock's template
  libnm-dev libndp0 python3-dbusmock
  # without a CJK font the Chinese labels render as empty boxes (Simplified and Traditional alike)
  fonts-wqy-microhei
  # the catalogues: xgettext, msgfmt and msgcmp; the sessions the tests start in each language
  gettext locales
)
# The sessions the tests run the program in: English, Traditional and Simplified Chinese.
locales=(en_US.UTF-8 zh_TW.UTF-8 zh_CN.UTF-8)
packages+=("$@")

if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
  echo "This system has no apt. Install these packages (or your system's equivalents) by hand:" >&2
  printf '  %s\n' "${packages[@]}" >&2
  exit 1
fi

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$p")
done
# locale -a writes "en_US.utf8" for "en_US.UTF-8".
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qx "${l%%.*}.utf8" || missing_locales+=("$l")
done
[ ${#missing[@]} -eq 0 ] && [ ${#missing_locales[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || { echo "Not root and no sudo: install ${missing[*]} ${missing_locales[*]} by hand." >&2; exit 1; }
  sudo=(sudo)
fi
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
# Compiled into the system's locale archive, as locale-gen does, without touching /etc/locale.gen.
# Its stdin is opened: localedef reads the gzipped charmap through gzip, which fails on a closed one.
for l in "${missing_locales[@]}"; do
  echo "Generating the locale $l"
  "${sudo[@]}" localedef -i "${l%%.*}" -c -f UTF-8 -A /usr/share/locale/locale.alias "$l" </dev/null
done
