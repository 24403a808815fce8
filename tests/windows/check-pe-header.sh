#!/usr/bin/env bash
# The PE header of Tavlo.exe as the Windows loader reads it: a GUI program (no console window
# opens beside the dialog), loaded at a random 64-bit address (high-entropy ASLR, which needs the
# base relocations to be there, or the loader cannot move the image), data pages not executable
# (DEP), no link time, and no library loaded at start-up that Windows would look for beside the
# program first.
# Usage: check-pe-header.sh BUILD_DIR
set -uo pipefail
build=$1
. "$(dirname "$0")/../packaging/common.sh"

headers=$(x86_64-w64-mingw32-objdump -p "$build/Tavlo.exe") || { fail "objdump cannot read Tavlo.exe"; finish; }
field() { awk -v key="$1" '$1 == key { print $2; exit }' <<<"$headers"; }

expect_eq Magic 020b "$(field Magic)"                     # PE32+, a 64-bit image
expect_eq Subsystem 00000002 "$(field Subsystem)"         # IMAGE_SUBSYSTEM_WINDOWS_GUI
# 0x20 HIGH_ENTROPY_VA, 0x40 DYNAMIC_BASE, 0x100 NX_COMPAT; no other bit is expected.
expect_eq DllCharacteristics 00000160 "$(field DllCharacteristics)"
grep -Eq '^Entry 5 [0-9a-f]+ 0*[1-9a-f][0-9a-f]* Base Relocation Directory' <<<"$headers" ||
  fail "no base relocations: DYNAMIC_BASE without them leaves the image at its preferred address"
# No link time (ld --no-insert-timestamp): two builds of one commit give the same bytes.
grep -Eq '^Time/Date[[:space:]]+Thu Jan  1 00:00:00 1970$' <<<"$headers" ||
  fail "the header carries a link time: $(grep '^Time/Date' <<<"$headers")"

# Windows' "known" DLLs (those of Windows 7 and Windows 10 alike) always come from the system
# folder. Any other system library is delay-loaded (TAVLO_DELAY_LOADED_DLLS in cmake/Windows.cmake)
# once the program has confined the search to the system folder, so it is not in this table; a
# library the toolkit starts to use shows here first.
known=" advapi32.dll clbcatq.dll comdlg32.dll difxapi.dll gdi32.dll imagehlp.dll imm32.dll kernel32.dll msctf.dll
  msvcrt.dll normaliz.dll nsi.dll ole32.dll oleaut32.dll psapi.dll rpcrt4.dll sechost.dll setupapi.dll shell32.dll
  shlwapi.dll user32.dll wldap32.dll ws2_32.dll "
imports=$(awk '$1 == "DLL" && $2 == "Name:" { print tolower($3) }' <<<"$headers")
[ -n "$imports" ] || fail "objdump shows no imported DLL at all"
for dll in $imports; do
  [[ $known == *[[:space:]]$dll[[:space:]]* ]] ||
    fail "$dll is imported at start-up: not a known DLL, so Windows looks for it beside Tavlo.exe first"
done

finish
