#!/usr/bin/env bash
# The dialog under Windows' display scale settings of 125, 150 and 200 %: the layout, legibility,
# Chinese glyphs and on-screen preview suites run again with the prefix's LogPixels at 120, 144 and 192 (Wine hands a
# per-monitor-aware program that DPI, as Windows does on such a monitor), then 96 again.
# Usage: check-dpi.sh BUILD_DIR
set -uo pipefail
build=$1
. "$(dirname "$0")/gui-runs.sh"
key='HKCU\Control Panel\Desktop'
failures=0
set_dpi() { wine reg add "$key" /v LogPixels /t REG_DWORD /d "$1" /f </dev/null >/dev/null 2>&1; }
trap 'set_dpi 96' EXIT
# Each DPI in each UI language (Wine's follows LC_MESSAGES): the English and Traditional Chinese texts
# in the same fixed places.
for dpi in 120 144 192; do
  set_dpi "$dpi"
  for ui in zh_CN.UTF-8 en_US.UTF-8 zh_TW.UTF-8; do
    echo "== LogPixels $dpi, $ui"
    if ! LC_MESSAGES=$ui gui_run "LogPixels $dpi in $ui" \
         --gtest_filter='ScaledLayout.*:Legibility.*:LabelGlyphsOnScreen.*:PreviewOnScreen.*:Language.*'; then
      echo "FAIL: the suites at LogPixels $dpi in $ui"
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ] && echo "all good" || { echo "$failures setting(s) failed"; exit 1; }
