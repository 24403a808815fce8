#!/usr/bin/env bash
# The tests' stand-in wlanapi.dll put into the Wine prefix's system folder, the one folder Tavlo
# looks in for it; then Wine's own file put back.
# Usage: stand-in.sh install STAND_IN_DLL | stand-in.sh remove     (WINEPREFIX set, see wine-env.sh)
set -euo pipefail
system=${WINEPREFIX:?}/drive_c/windows/system32
case ${1:-} in
  install)
    if [ -f "$system/wlanapi.dll" ] && [ ! -f "$system/wlanapi.dll.wine" ]; then
      cp "$system/wlanapi.dll" "$system/wlanapi.dll.wine"
    fi
    cp "$2" "$system/wlanapi.dll";;
  remove)
    if [ -f "$system/wlanapi.dll.wine" ]; then
      mv -f "$system/wlanapi.dll.wine" "$system/wlanapi.dll"
    else
      rm -f "$system/wlanapi.dll"
    fi;;
  *) echo "usage: $0 install STAND_IN_DLL | $0 remove" >&2; exit 2;;
esac
