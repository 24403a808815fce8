#!/usr/bin/env bash
# The README's picture of the Windows dialog: build-windows/Tavlo.exe run under Wine (private Xvfb
# and prefix, as make test-windows sets up), its window cut out of Wine's virtual desktop.
# Usage: scripts/windows/screenshot.sh [BUILD_DIR] [OUTPUT] [DPI]   (DPI: the display's LogPixels,
# 96 for 100 %, 144 for 150 %)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
out=$(realpath -m "${2:-docs/screenshots/windows-generate.png}")
# A Simplified Chinese session, as the program's users run it; TAVLO_WINE_LOCALE=C.UTF-8 shows the
# tests' own session instead (tests/windows/wine-env.sh).
export TAVLO_WINE_LOCALE=${TAVLO_WINE_LOCALE:-zh_CN.UTF-8}
. tests/windows/wine-env.sh "$build/wine-test"
trap wine_env_stop EXIT
wine_env_start
dpi=${3:-96}
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f </dev/null >/dev/null 2>&1
trap 'wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96 /f </dev/null >/dev/null 2>&1; wine_env_stop' EXIT
wine "$build/Tavlo.exe" </dev/null >/dev/null 2>&1 &
sleep 6
# The virtual desktop (1280 x 1000, tests/windows/wine-env.sh) is one plain colour: trimming it leaves
# the dialog with its frame.
import -display "$DISPLAY" -window root "$build/desktop.png"
convert "$build/desktop.png" -crop 1280x990+0+0 +repage -trim +repage "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
