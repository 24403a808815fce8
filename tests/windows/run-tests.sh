#!/usr/bin/env bash
# make test-windows: runs the Windows build's CTest suites under Wine, on a private Xvfb and a private
# Wine prefix (see wine-env.sh). Usage: tests/windows/run-tests.sh BUILD_DIR [ctest arguments]
set -euo pipefail
build=$(realpath "$1"); shift
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-env.sh" "$build/wine-test"
trap wine_env_stop EXIT
started=$(date +%s)
# A session that could not be set up has said why (wine-env.sh); it is tried once more from a new
# prefix before the suites are given up, as Wine's start-up, not Tavlo, is what failed there.
if ! wine_env_start; then
  echo "The Wine session could not be set up; trying once more with a new prefix"
  wine_env_stop
  rm -rf "$WINEPREFIX"
  wine_env_start
fi
echo "Wine prefix ready in $(( $(date +%s) - started )) s (DISPLAY=$DISPLAY, WINEPREFIX=$WINEPREFIX)"
rm -f "$build/wine-test/hangs.log"
cd "$build"
status=0
ctest --output-on-failure "$@" || status=$?
if [ -s "$build/wine-test/hangs.log" ]; then
  echo "Runs that hung and were run again (tests/windows/gui-runs.sh):"
  sed 's/^/  /' "$build/wine-test/hangs.log"
fi
exit "$status"
