#!/usr/bin/env bash
# The application manifest inside Tavlo.exe, as Windows reads it at start: per-monitor-v2 DPI
# awareness (the program scales itself; undeclared, the system would stretch it soft), common
# controls 6 for any architecture, no elevation, and the supported-OS list.
# Usage: check-manifest.sh BUILD_DIR
set -uo pipefail
build=$1
. "$(dirname "$0")/../packaging/common.sh"
work=$build/manifest-check
rm -rf "$work" && mkdir -p "$work"
# Resource type 24 is RT_MANIFEST; the program's own is number 1.
wrestool -x --raw -t 24 -n 1 "$build/Tavlo.exe" >"$work/manifest.xml" 2>"$work/wrestool.log" ||
  fail "no manifest resource: $(cat "$work/wrestool.log")"
manifest=$(tr -d '\r' <"$work/manifest.xml")
has() { grep -qF -- "$1" <<<"$manifest" || fail "manifest lacks: $1"; }
has '<dpiAwareness xmlns="http://schemas.microsoft.com/SMI/2016/WindowsSettings">PerMonitorV2'
has '<dpiAware xmlns="http://schemas.microsoft.com/SMI/2005/WindowsSettings">true</dpiAware>'
has 'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
has '<requestedExecutionLevel level="asInvoker" uiAccess="false" />'
has '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}" />'  # Windows 10 and 11
grep -q 'processorArchitecture="x86"' <<<"$manifest" && fail "a 64-bit program names processorArchitecture x86"
finish
