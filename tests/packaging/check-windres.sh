#!/usr/bin/env bash
# Compiles the Windows resource script with MinGW's windres, as a Windows build would, then
# reads the result back to check the icon group and the version information in it.
# Usage: check-windres.sh WINDRES RC_FILE WORK_DIR PROJECT_VERSION
set -euo pipefail
windres=$1 rc=$2 work=$3 version=$4
. "$(dirname "$0")/common.sh"

rm -rf "$work"
mkdir -p "$work"
# No MinGW compiler here to preprocess with; the host's cpp does as well for a resource script.
"$windres" --preprocessor=cpp --preprocessor-arg=-xc -DRC_INVOKED \
  -i "$rc" -o "$work/tavlo.res" -O res
"$windres" -J res -i "$work/tavlo.res" -O rc >"$work/decompiled.rc"

has() { grep -qF -- "$1" "$work/decompiled.rc" || fail "compiled resources lack: $1"; }

# One icon group "aaaa" (resource names are stored upper case) holding the four sizes;
# windres writes each entry's width and height as octal bytes, 256 being 0.
has '"AAAA" 14 /* RT_GROUP_ICON */'
has 'Has 4 elements'
for edge in '\000' '\200' '\100' '\060'; do  # 256, 128, 64, 48
  has "\"$edge$edge\\000\\000\", 1, 32,"
done

# The version must follow the project's, with the build number 0.
IFS=. read -r major minor patch <<<"$version"
has "FILEVERSION $major, $minor, $patch, 0"
has "PRODUCTVERSION $major, $minor, $patch, 0"
has "VALUE \"FileVersion\", \"$version.0\""
has "VALUE \"ProductVersion\", \"$version.0\""
has 'VALUE "InternalName", "Tavlo"'
has 'VALUE "OriginalFilename", "Tavlo.exe"'
# "本地WIFI 二维码生成工具" as UTF-16 code units: a mis-read code page turns these into others.
has 'VALUE "FileDescription", L"\x672c\x5730WIFI \x4e8c\x7ef4\x7801\x751f\x6210\x5de5\x5177"'
has 'VALUE "Translation", 0x804, 1200'

finish
