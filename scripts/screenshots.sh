#!/usr/bin/env bash
# Remakes the README's pictures of the dialog from the running program:
#   docs/screenshots/generate.png      the Generate page as the program starts
#   docs/screenshots/about.png         the About page
#   docs/screenshots/generate-150.png  the Generate page at Large Text 150 % (GDK_DPI_SCALE=1.5)
#   docs/screenshots/generate-en.png, about-en.png        the same pages in an English session
#   docs/screenshots/generate-zh_TW.png, about-zh_TW.png  and in a Traditional Chinese one
# With TAVLO_SHOT_NETWORKS set, only docs/screenshots/networks.png: the 本机网络 page, listing what
# the system bus the program is given answers (scripts/screenshot-networks.sh gives it the tests').
# The program runs on a private X server under openbox with a fresh home, so the pictures show
# the defaults and nothing of the desktop this is run from.
# Usage: scripts/screenshots.sh [path/to/tavlo]   (default: build/tavlo)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/tavlo}
out=$root/docs/screenshots
[ -x "$program" ] || { echo "no program at $program: build it first (make build)" >&2; exit 1; }
program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
for tool in Xvfb openbox xdotool xwininfo xprop import convert zbarimg; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

die() { echo "screenshots: $*" >&2; exit 1; }

# Polls a command until it succeeds, for at most 20 seconds.
wait_for() {
  local what=$1; shift
  local deadline=$((SECONDS + 20))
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

# A fresh user: no caret blinking or animation caught half-way, the defaults everywhere.
mkdir -p "$work/home/.config/gtk-3.0" "$work/run"
chmod 700 "$work/run"
printf '[Settings]\ngtk-cursor-blink = false\ngtk-enable-animations = false\n' \
  >"$work/home/.config/gtk-3.0/settings.ini"
# TAVLO_SHOT_LANG: the session's language (C.UTF-8: the code's own Simplified Chinese texts).
(cd "$work" && exec env -u LANGUAGE -u LC_ALL -u LC_MESSAGES HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
  LANG="${TAVLO_SHOT_LANG:-C.UTF-8}" NO_AT_BRIDGE=1 \
  GSETTINGS_BACKEND=memory "$program" >"$work/tavlo.log" 2>&1) &
pids+=($!)

find_window() { window=$(xdotool search --onlyvisible --name '^Tavlo v1\.0\.1$' 2>/dev/null | head -1); [ -n "$window" ]; }
wait_for "the window" find_window
# The picture takes the window manager's frame too: the title bar is part of how it looks.
frame=$(xwininfo -tree -id "$window" | awk '/Parent window id/ {print $4}')

capture() { import -window "$frame" -depth 8 ppm:"$1" 2>/dev/null; }
# Two captures in a row the same: nothing is being drawn any more.
settled() {
  capture "$work/a.ppm" && sleep 0.15 && capture "$work/b.ppm" && cmp -s "$work/a.ppm" "$work/b.ppm"
}
# Written without time stamps, so an unchanged dialog gives unchanged files.
# TAVLO_SHOT_SUFFIX names the pictures of a run at another scale (see the end).
suffix=${TAVLO_SHOT_SUFFIX:-}
keep() { convert "$work/b.ppm" -strip -define png:exclude-chunks=date,time "$out/${1%.png}$suffix.png"; }

mkdir -p "$out"
shows_default_code() {
  settled && [ "$(zbarimg --quiet --raw -Sdisable -Sqrcode.enable "$work/b.ppm" 2>/dev/null)" = \
               "WIFI:S:youSSID;T:WPA;P:myNetSecret;;" ]
}
wait_for "the Generate page with its code" shows_default_code
cp "$work/b.ppm" "$work/generate.ppm"
if [ -n "${TAVLO_SHOT_NETWORKS:-}" ]; then
  # Ctrl+PageDown twice: past About to the saved networks, which are read at this first showing.
  xdotool windowactivate --sync "$window" key ctrl+Next
  sleep 0.5
  xdotool key ctrl+Next
  # Listed: the picture holds still, differs from the Generate page's, and still does a second later.
  listed() { settled && ! cmp -s "$work/b.ppm" "$work/generate.ppm" && sleep 1 && settled; }
  wait_for "the saved networks" listed
  keep networks.png
  echo "wrote $out/networks$suffix.png"
  exit 0
fi
keep generate.png
if [ -n "${TAVLO_SHOT_GENERATE_ONLY:-}" ]; then
  echo "wrote $out/generate$suffix.png"
  exit 0
fi

# Ctrl+PageDown turns the notebook to its next page, About.
xdotool windowactivate --sync "$window" key ctrl+Next
about_shown() { settled && ! cmp -s "$work/b.ppm" "$work/generate.ppm"; }
wait_for "the About page" about_shown
keep about.png

echo "wrote $out/generate$suffix.png and $out/about$suffix.png"
[ -n "$suffix" ] && exit 0
# The same dialog at Large Text, as GNOME's text scaling factor of 1.5 sets it.
TAVLO_SHOT_SUFFIX=-150 TAVLO_SHOT_GENERATE_ONLY=1 GDK_DPI_SCALE=1.5 "$0" "$program"
# And in English and Traditional Chinese sessions.
TAVLO_SHOT_SUFFIX=-en TAVLO_SHOT_LANG=en_US.UTF-8 "$0" "$program"
TAVLO_SHOT_SUFFIX=-zh_TW TAVLO_SHOT_LANG=zh_TW.UTF-8 "$0" "$program"
