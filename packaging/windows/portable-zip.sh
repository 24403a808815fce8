#!/bin/sh
# Zips FOLDER (in the current folder) into ZIP: members in sorted order, without extra attributes,
# and, when SOURCE_DATE_EPOCH is set, all with that time (zip stores local time: UTC is used).
# Usage: portable-zip.sh ZIP_PROGRAM ZIP FOLDER
set -eu
zip=$1 out=$2 folder=$3
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  find "$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
fi
find "$folder" | LC_ALL=C sort | TZ=UTC "$zip" -q -X -@ "$out"
