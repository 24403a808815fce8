#!/usr/bin/env bash
# Host packages for the Windows targets only (make windows, make test-windows): the MinGW-w64
# cross compiler, Wine to run and test Tavlo.exe, NSIS for the installer, icoutils to check the icon,
# and what building the dependencies from Debian's source packages needs (dpkg-dev for apt-get source).
# Called by scripts/install-deps.sh --windows; the Linux build and `make test` never need these.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec scripts/install-deps.sh --no-windows \
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 \
  wine wine64 fonts-wine nsis icoutils zip unzip dpkg-dev xz-utils autoconf automake libtool nasm \
  xvfb xauth xdotool zbar-tools zxing-cpp-tools imagemagick python3 fonts-wqy-microhei
