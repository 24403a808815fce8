#!/usr/bin/env bash
# Runs an arm64 program of the build under qemu-user, with the arm64 tree as its root for every
# file it opens that the tree has (libraries, GTK's modules, fonts); what the tree lacks, such as a
# shell, comes from this system.
# Usage: qemu-run.sh PROGRAM [ARGUMENT ...]   (TAVLO_SYSROOT overrides the tree)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export QEMU_LD_PREFIX=${TAVLO_SYSROOT:-$("$here/../../scripts/arm64/build-sysroot.sh" --print-path)}
exec qemu-aarch64-static "$@"
