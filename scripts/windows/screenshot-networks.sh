#!/usr/bin/env bash
# The README's picture of the Windows 本机网络 page: build-windows/Tavlo.exe under Wine (private Xvfb
# and prefix, as make test-windows sets up), with the tests' stand-in wlanapi.dll in the prefix's
# system folder serving the profiles of tests/windows/wlan/profiles/saved; the window cut out of Wine's virtual desktop.
# Usage: scripts/windows/screenshot-networks.sh [BUILD_DIR] [OUTPUT]   (after make test-windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
out=$(realpath -m "${2:-docs/screenshots/windows-networks.png}")
stand_in=$build/wlan-stand-in/wlanapi.dll
[ -f "$stand_in" ] || { echo "no $stand_in: run make test-windows first" >&2; exit 1; }
export TAVLO_WINE_LOCALE=${TAVLO_WINE_LOCALE:-zh_CN.UTF-8}
. tests/windows/wine-env.sh "$build/wine-test"
trap 'tests/windows/wlan/stand-in.sh remove; wine_env_stop' EXIT
wine_env_start
# Tavlo looks for wlanapi.dll in the system folder only.
tests/windows/wlan/stand-in.sh install "$stand_in"
export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;wlanapi=n" TAVLO_WLAN_PROFILES="Z:$PWD/tests/windows/wlan/profiles/saved"
wine "$build/Tavlo.exe" </dev/null >/dev/null 2>&1 &
sleep 6

# Ctrl+Tab twice: past About to the saved networks, which are read at this first showing.
xdotool key ctrl+Tab
sleep 1
xdotool key ctrl+Tab
sleep 3
import -display "$DISPLAY" -window root "$build/desktop.png"
convert "$build/desktop.png" -crop 1280x990+0+0 +repage -trim +repage -strip "$out"
echo "$out: $(identify -format '%wx%h' "$out")"
