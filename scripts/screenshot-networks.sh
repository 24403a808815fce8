#!/usr/bin/env bash
# Remakes docs/screenshots/networks.png: the 本机网络 page listing the test networks of
# tests/networks/connections, served by Debian's own NetworkManager on a private bus in its own
# namespaces (tests/networks/with-network-manager.sh; needs root, touches nothing of the machine's).
# The program runs on a private X server under openbox with a fresh home.
# Usage: scripts/screenshot-networks.sh [path/to/tavlo]   (default: build/tavlo)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tavlo}
[ -x "$program" ] || { echo "no program at $program: build it first (make build)" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")

if [ -z "${TAVLO_UNDER_NETWORK_MANAGER:-}" ]; then
  exec env TAVLO_UNDER_NETWORK_MANAGER=1 "$root/tests/networks/with-network-manager.sh" "$0" "$program"
fi

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
die() { echo "screenshot-networks: $*" >&2; exit 1; }
wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + 30))
  until "$@"; do
    ((SECONDS < deadline)) || die "gave up waiting for $what"
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/x.log" &
pids+=($!)
wait_for "the X server" grep -q . "$work/display"
export DISPLAY=":$(head -1 "$work/display")"
openbox --sm-disable 2>>"$work/x.log" &
pids+=($!)
wait_for "openbox" sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'

mkdir -p "$work/home/.config/gtk-3.0" "$work/run"
chmod 700 "$work/run"
printf '[Settings]\ngtk-cursor-blink = false\ngtk-enable-animations = false\n' \
  >"$work/home/.config/gtk-3.0/settings.ini"
(cd "$work" && exec env HOME="$work/home" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 NO_AT_BRIDGE=1 \
  GSETTINGS_BACKEND=memory DBUS_SYSTEM_BUS_ADDRESS="$DBUS_SYSTEM_BUS_ADDRESS" "$program" >"$work/tavlo.log" 2>&1) &
pids+=($!)

find_window() { window=$(xdotool search --onlyvisible --name '^Tavlo v1\.0\.1$' 2>/dev/null | head -1); [ -n "$window" ]; }
wait_for "the window" find_window
frame=$(xwininfo -tree -id "$window" | awk '/Parent window id/ {print $4}')
capture() { import -window "$frame" -depth 8 ppm:"$1" 2>/dev/null; }
settled() { capture "$work/a.ppm" && sleep 0.3 && capture "$work/b.ppm" && cmp -s "$work/a.ppm" "$work/b.ppm"; }

# Ctrl+PageDown twice: past About to the saved networks, which are read at this first showing.
wait_for "the first picture" settled
cp "$work/b.ppm" "$work/generate.ppm"
xdotool windowactivate --sync "$window" key ctrl+Next
sleep 0.5
xdotool key ctrl+Next
# Listed: the picture holds still and differs from the Generate page's; a second look after a
# pause makes sure the answer has come.
listed() { settled && ! cmp -s "$work/b.ppm" "$work/generate.ppm" && sleep 1 && settled; }
wait_for "the saved networks" listed
mkdir -p "$root/docs/screenshots"
convert "$work/b.ppm" -strip -define png:exclude-chunks=date,time "$root/docs/screenshots/networks.png"
echo "wrote $root/docs/screenshots/networks.png"
