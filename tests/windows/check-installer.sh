#!/usr/bin/env bash
# The installer and the portable zip under Wine (run by CTest inside make test-windows' Wine prefix):
# a silent install puts Tavlo.exe and the Start-menu shortcut in place, registers the uninstaller with
# name, version, publisher, icon and size, and the program starts from there; a silent uninstall
# removes every file, the shortcut and the registry entry.
# Usage: check-installer.sh BUILD_DIR
set -uo pipefail
build=$1
setup=$build/Tavlo-1.0.1-setup.exe zip=$build/Tavlo-1.0.1-windows-x64.zip
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavlo'
dir="$WINEPREFIX/drive_c/Program Files/Tavlo"
link="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tavlo.lnk"

# The portable zip: the program and the licence, nothing else.
listing=$(unzip -Z1 "$zip" | sort | tr '\n' ' ')
[ "$listing" = "Tavlo-1.0.1/ Tavlo-1.0.1/LICENSE.txt Tavlo-1.0.1/Tavlo.exe " ] && ok "zip holds $listing" ||
  fail "zip holds: $listing"

# A 64-bit installer (PE32+), else wine64 runs a 32-bit stub that installs nothing.
file "$setup" | grep -q 'PE32+' && ok "setup is PE32+" || fail "setup is not 64-bit: $(file -b "$setup")"

wine "$setup" /S </dev/null >/dev/null 2>&1
status=$?
[ $status -eq 0 ] && ok "silent install exited 0" || fail "silent install exited $status"
[ -f "$dir/Tavlo.exe" ] && cmp -s "$dir/Tavlo.exe" "$build/Tavlo.exe" && ok "Tavlo.exe installed" ||
  fail "no Tavlo.exe in $dir"
[ -f "$dir/LICENSE.txt" ] && ok "licence installed" || fail "no LICENSE.txt"
[ -f "$dir/Uninstall.exe" ] && ok "uninstaller installed" || fail "no Uninstall.exe"
[ -f "$link" ] && ok "Start-menu shortcut" || fail "no shortcut at $link"

# The uninstall entry, read in one query. Once in a CI run, Wine's reg failed for one value (empty
# output or a failing status, under pipefail) that the next query showed in place; a failing query is
# asked again, and says so, so that the checks below judge what the installer wrote, not the query tool.
read_key() { wine reg query "$key" 2>/dev/null | tr -d '\r'; }
entry=$(read_key); status=$?
if [ $status -ne 0 ] || [ -z "$entry" ]; then
  echo "note: reg query exited $status with ${#entry} characters; asking again"
  sleep 1; entry=$(read_key)
fi
value() { awk -v n="$1" '$1 == n { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$entry"; }
has() { [[ ${1,,} == *"${2,,}"* ]]; }
[ "$(value DisplayName)" = Tavlo ] && ok "DisplayName" || fail "DisplayName: $(value DisplayName)"
[ "$(value DisplayVersion)" = 1.0.1 ] && ok "DisplayVersion" || fail "DisplayVersion: $(value DisplayVersion)"
[ -n "$(value Publisher)" ] && ok "Publisher: $(value Publisher)" || fail "no Publisher"
has "$(value DisplayIcon)" 'Tavlo.exe' && ok "DisplayIcon: $(value DisplayIcon)" || fail "DisplayIcon: $(value DisplayIcon)"
size=$(value EstimatedSize)
[ -n "$size" ] && [ $((size)) -gt 1000 ] && ok "EstimatedSize $((size)) KiB" || fail "EstimatedSize: $size"
has "$(value UninstallString)" 'Uninstall.exe' && ok "UninstallString" || fail "UninstallString: $(value UninstallString)"

# The installed program starts: it is still running, its dialog up, when the timeout ends it; a second
# start meanwhile ends at once with the status -1, which a Unix shell sees as 255.
timeout 12 wine "C:\\Program Files\\Tavlo\\Tavlo.exe" </dev/null >/dev/null 2>&1 &
first=$!
sleep 5
timeout 10 wine "C:\\Program Files\\Tavlo\\Tavlo.exe" </dev/null >/dev/null 2>&1
status=$?
[ $status -eq 255 ] && ok "second start ended with 255" || fail "second start ended with $status"
wait $first
status=$?
[ $status -eq 124 ] && ok "installed Tavlo.exe runs" || fail "installed Tavlo.exe ended at once with $status"
wine cmd /c exit </dev/null >/dev/null 2>&1   # lets Wine notice the ended process

# Silent uninstall: the uninstaller copies itself away and returns at once; wait for it to finish.
wine "C:\\Program Files\\Tavlo\\Uninstall.exe" /S </dev/null >/dev/null 2>&1
for _ in $(seq 1 60); do [ -e "$dir" ] || break; sleep 0.5; done
[ ! -e "$dir" ] && ok "install folder removed" || fail "left behind: $(ls -A "$dir" 2>/dev/null | tr '\n' ' ')"
[ ! -e "$link" ] && ok "shortcut removed" || fail "shortcut left"
wine reg query "$key" >/dev/null 2>&1 && fail "registry entry left" || ok "registry entry removed"

echo "installer checks: $failures failed"
[ $failures -eq 0 ]
