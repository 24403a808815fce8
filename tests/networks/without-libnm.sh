#!/usr/bin/env bash
# Runs a command as on a computer without libnm0: in a mount namespace of its own, every libnm.so.0
# the loader knows is covered by an empty file, so that loading it fails as where the package is not
# installed. The machine's own files are untouched. Needs root for the namespace; else exits 77,
# which CTest reports as skipped.
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "without-libnm: skipped: needs root (a mount namespace)" >&2; exit 77; }
unshare --mount true 2>/dev/null || {
  echo "without-libnm: skipped: this system allows no mount namespace" >&2; exit 77; }
empty=$(mktemp)
trap 'rm -f "$empty"' EXIT
unshare --mount --propagation private bash -c '
  set -eu
  empty=$1; shift
  found=0
  for library in $(/sbin/ldconfig -p | sed -n "s/^[[:space:]]*libnm\.so\.0 .*=> //p"); do
    mount --bind "$empty" "$library"
    found=1
  done
  [ $found -eq 1 ] || { echo "without-libnm: the loader knows no libnm.so.0 to hide" >&2; exit 1; }
  exec "$@"' without-libnm "$empty" "$@"
