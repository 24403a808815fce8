#!/usr/bin/env bash
# Runs a command on the current X server with openbox managing its windows, as on a desktop:
# focus, activation and the close box then work as a user meets them.
set -u
log=$(mktemp)
trap 'rm -f "$log"' EXIT
openbox --sm-disable >"$log" 2>&1 &
wm=$!
# Under load openbox can take seconds to claim the screen; activation needs it to have done so.
managed=0
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; then managed=1; break; fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if [ $managed -ne 1 ]; then
  echo "openbox did not take the screen on $DISPLAY within 30 s; it said:" >&2
  cat "$log" >&2
  kill "$wm" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
