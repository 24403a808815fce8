#!/usr/bin/env bash
# The dialogs under Windows' "High Contrast Black" scheme: the system colours of HKCU\Control Panel\Colors
# as that scheme sets them and the high-contrast flag on, with visual styles off and on. The contrast
# suite (texts and the preview, and the print-cards dialog's texts) runs again under it, then the prefix
# gets its colours back.
# Usage: check-contrast.sh BUILD_DIR
set -uo pipefail
build=$1
. "$(dirname "$0")/gui-runs.sh"
colours='HKCU\Control Panel\Colors'
themes='HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager'
contrast='HKCU\Control Panel\Accessibility\HighContrast'
saved=$(mktemp -d)
reg() { wine reg "$@" </dev/null >/dev/null 2>&1; }
reg export "$colours" "$(winepath -w "$saved/colours.reg")" /y
theme_was=$(wine reg query "$themes" /v ThemeActive </dev/null 2>/dev/null | tr -d '\r' | awk '/ThemeActive/ { print $3 }')
restore() {
  reg delete "$colours" /f
  [ -s "$saved/colours.reg" ] && reg import "$(winepath -w "$saved/colours.reg")"
  if [ -n "$theme_was" ]; then reg add "$themes" /v ThemeActive /d "$theme_was" /f; else reg delete "$themes" /v ThemeActive /f; fi
  reg delete "$contrast" /f
  rm -rf "$saved"
}
trap restore EXIT

# name R G B, as Windows' High Contrast Black scheme has them.
while read -r name r g b; do
  reg add "$colours" /v "$name" /d "$r $g $b" /f
done <<'SCHEME'
ActiveBorder 255 255 0
ActiveTitle 128 0 128
AppWorkspace 0 0 0
Background 0 0 0
ButtonAlternateFace 0 0 0
ButtonDkShadow 255 255 255
ButtonFace 0 0 0
ButtonHilight 255 255 255
ButtonLight 192 192 192
ButtonShadow 128 128 128
ButtonText 255 255 255
GradientActiveTitle 128 0 128
GradientInactiveTitle 0 128 0
GrayText 63 242 63
Hilight 26 235 255
HilightText 0 0 0
HotTrackingColor 255 255 0
InactiveBorder 0 255 255
InactiveTitle 0 128 0
InactiveTitleText 255 255 255
InfoText 255 255 255
InfoWindow 0 0 0
Menu 0 0 0
MenuBar 0 0 0
MenuHilight 128 0 128
MenuText 255 255 255
Scrollbar 0 0 0
TitleText 255 255 255
Window 0 0 0
WindowFrame 255 255 255
WindowText 255 255 255
SCHEME
# HCF_AVAILABLE | HCF_HIGHCONTRASTON and the rest Windows sets with the scheme (Wine 8 does not
# report it back through SPI_GETHIGHCONTRAST; the scheme's dark window colour is what it shows).
reg add "$contrast" /v Flags /d 127 /f
reg add "$contrast" /v "High Contrast Scheme" /d "High Contrast Black" /f

# Visual styles off, as Windows has them in high contrast; then on, as Wine leaves them, where the
# style would draw tabs and box titles in its own colours beside the scheme's.
failures=0
for styles in 0 1; do
  reg add "$themes" /v ThemeActive /d "$styles" /f
  echo "== High Contrast Black, visual styles $([ "$styles" = 1 ] && echo on || echo off)"
  gui_run "visual styles $styles" --gtest_filter='ContrastOnScreen.*:CardsDialogOnScreen.*' ||
    { echo "FAIL: visual styles $styles"; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo "all good" || { echo "$failures setting(s) failed"; exit 1; }
