#!/usr/bin/env bash
# The README's picture of the Windows 本机网络 page: build-windows/Tavlo.exe under Wine (private Xvfb
# and prefix, as make test-windows sets up), beside the tests' stand-in wlanapi.dll serving the
# profiles of tests/windows/wlan/profiles/saved; the window cut out of Wine's virtual desktop.
# Usage: scripts/windows/screenshot-networks.sh [BUILD_DIR] [OUTPUT]   (after make test-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
out=$(realpath -m "${2:-docs/screenshots/windows-networks.png}")
[ -f "$build/wlan/wlanapi.dll" ] || { echo "no $build/wlan/wlanapi.dll: run make test-windows first" >&2; exit 1; }
export TAVLO_WINE_LOCALE=${TAVLO_WINE_LOCALE:-zh_CN.UTF-8}
. tests/windows/wine-env.sh "$build/wine-test"
trap wine_env_stop EXIT
wine_env_start
# Windows looks for a DLL beside the program first: a copy of the program beside the stand-in.
cp "$build/Tavlo.exe" "$build/wlan/Tavlo-networks.exe"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;wlanapi=n" TAVLO_WLAN_PROFILES="Z:$PWD/tests/windows/wlan/profiles/saved"
wine "$build/wlan/Tavlo-networks.exe" </dev/null >/dev/null 2>&1 &
sleep 6

# Ctrl+Tab twice: past About to the saved networks, which are read at this first showing.
xdotool key ctrl+Tab
sleep 1
xdotool key ctrl+Tab
sleep 3
import -display "$DISPLAY" -window root "$build/desktop.png"
convert "$build/desktop.png" -crop 1280x990+0+0 +repage -trim +repage -strip "$out"
rm -f "$build/wlan/Tavlo-networks.exe"
echo "$out: $(identify -format '%wx%h' "$out")"
