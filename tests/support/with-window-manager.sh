#!/usr/bin/env bash
# Runs a command on the current X server with openbox managing its windows, as on a desktop:
# focus, activation and the close box then work as a user meets them.
set -u
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
# Under load openbox can take seconds to claim the screen; activation needs it to have done so.
managed=0
for _ in $(seq 600); do
  if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; then managed=1; break; fi
  sleep 0.05
done
if [ $managed -ne 1 ]; then
  echo "openbox did not take the screen within 30 s" >&2
  kill "$wm" 2>/dev/null
  exit 1
fi
"$@"
status=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
exit $status
