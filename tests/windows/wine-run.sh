#!/usr/bin/env bash
# CMAKE_CROSSCOMPILING_EMULATOR of the Windows build: runs a cross-built program under Wine in the
# environment tests/windows/run-tests.sh prepared (WINEPREFIX, HOME, DISPLAY), with Wine's CRs stripped
# from its output and its exit status kept.
set -o pipefail
if [ -z "${WINEPREFIX:-}" ]; then
  echo "wine-run.sh: no WINEPREFIX; run the Windows tests with make test-windows" >&2
  exit 2
fi
wine "$@" 2>&1 | tr -d '\r'
