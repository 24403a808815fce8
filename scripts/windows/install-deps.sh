#!/usr/bin/env bash
# Host packages for the Windows targets only (make windows, make test-windows): the MinGW-w64
# cross compiler, Wine to run and test Tavlo.exe, NSIS for the installer, icoutils to check the icon,
# and what building the dependencies from Debian's source packages needs (dpkg-dev for apt-get source).
# The fonts are those the Wine test prefix draws the dialog with (tests/windows/wine-env.sh): DejaVu
# Sans is the face Wine gives the labels that name no face, WenQuanYi Micro Hei their Chinese glyphs.
# Called by scripts/install-deps.sh --windows; the Linux build and `make test` never need these.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec scripts/install-deps.sh --no-windows \
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 \
  wine wine64 fonts-wine nsis icoutils zip unzip dpkg-dev xz-utils autoconf automake libtool nasm \
  xvfb xauth xdotool zbar-tools zxing-cpp-tools imagemagick python3 fonts-wqy-microhei fonts-dejavu-core
