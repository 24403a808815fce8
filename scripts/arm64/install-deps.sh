#!/usr/bin/env bash
# Host packages for the Linux arm64 targets only (make package ARCH=arm64, make test ARCH=arm64):
# Debian's arm64 cross compiler, qemu-user to run the arm64 programs, debootstrap for the arm64
# tree (scripts/arm64/build-sysroot.sh), and the tools of the arm64 checks. All amd64 packages:
# nothing of another architecture is installed into this system.
set -euo pipefail
cd "$(dirname "$0")/../.."
exec scripts/install-deps.sh --no-windows \
  crossbuild-essential-arm64 qemu-user-static debootstrap \
  xvfb xauth xdotool openbox x11-utils imagemagick zbar-tools zxing-cpp-tools libglib2.0-bin
