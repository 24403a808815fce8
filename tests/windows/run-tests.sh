#!/usr/bin/env bash
# make test-windows: runs the Windows build's CTest suites under Wine, on a private Xvfb and a private
# Wine prefix (see wine-env.sh). Usage: tests/windows/run-tests.sh BUILD_DIR [ctest arguments]
set -euo pipefail
build=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh" "$build/wine-test"
trap wine_env_stop EXIT
started=$(date +%s)
wine_env_start
echo "Wine prefix ready in $(( $(date +%s) - started )) s (DISPLAY=$DISPLAY, WINEPREFIX=$WINEPREFIX)"
cd "$build"
ctest --output-on-failure "$@"
