#!/usr/bin/env bash
# Starts the arm64 program under qemu-user on the current (private) X server, as a user starts it,
# waits for its window and reads the code on screen with two decoders: it must carry the network
# the dialog opens with.
# Usage: check-preview.sh WORK_DIR PROGRAM EMULATOR [EMULATOR_ARGUMENT ...]
set -uo pipefail
work=$1 program=$2
shift 2
. "$(dirname "$0")/../packaging/common.sh"
expected='WIFI:S:youSSID;T:WPA;P:myNetSecret;;'

rm -rf "$work" && mkdir -p "$work/home" "$work/run" && chmod 700 "$work/run"
env HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 NO_AT_BRIDGE=1 GSETTINGS_BACKEND=memory \
  "$@" "$program" >"$work/tavlo.log" 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null' EXIT

# Emulated, GTK takes some seconds to start; the code is read once two captures agree.
window= decoded= started=$SECONDS
while ((SECONDS - started < 120)); do
  kill -0 "$pid" 2>/dev/null || { fail "the program ended: $(tail -5 "$work/tavlo.log")"; break; }
  [ -n "$window" ] || window=$(xdotool search --onlyvisible --name '^Tavlo v' 2>/dev/null | head -n1)
  if [ -n "$window" ] && import -window "$window" -depth 8 png:"$work/window.png" 2>/dev/null; then
    decoded=$(zbarimg --quiet --raw -Sdisable -Sqrcode.enable "$work/window.png" 2>/dev/null)
    [ "$decoded" = "$expected" ] && break
  fi
  sleep 1
done
echo "window after $((SECONDS - started)) s"
[ -n "$window" ] || fail "no window"
expect_eq "zbarimg" "$expected" "$decoded"
expect_eq "ZXingReader" "$expected" "$(ZXingReader -format QRCode -bytes "$work/window.png" 2>/dev/null | tr -d '\n')"
expect_eq "program machine" AArch64 "$(readelf -h "$program" | sed -n 's/^ *Machine: *//p')"
finish
