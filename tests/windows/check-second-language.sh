#!/usr/bin/env bash
# A second start of Tavlo.exe in another UI language finds the first: the mutex is named by the title,
# which is the same in every language. Each start gets its own LC_MESSAGES, which Wine makes its UI
# language (a child started from within Wine would take its parent's). The second must end at once
# with status 255 (-1) while the first keeps running. Usage: check-second-language.sh BUILD_DIR
set -uo pipefail
exe=$1/Tavlo.exe
failures=0
for pair in en_US.UTF-8:zh_TW.UTF-8 zh_TW.UTF-8:zh_CN.UTF-8 zh_CN.UTF-8:en_US.UTF-8; do
  first=${pair%%:*} second=${pair##*:}
  LC_MESSAGES=$first wine "$exe" </dev/null >/dev/null 2>&1 &
  first_pid=$!
  sleep 4  # the first has made its mutex and shows its window well within this
  if ! kill -0 "$first_pid" 2>/dev/null; then
    echo "FAIL: the first start ($first) ended by itself"; failures=$((failures + 1)); continue
  fi
  LC_MESSAGES=$second timeout 30 wine "$exe" </dev/null >/dev/null 2>&1
  status=$?
  if [ "$status" -eq 255 ] && kill -0 "$first_pid" 2>/dev/null; then
    echo "ok: $second found $first"
  else
    echo "FAIL: the second start ($second) beside $first ended with $status (124: still running after 30 s)"
    failures=$((failures + 1))
  fi
  kill "$first_pid" 2>/dev/null
  wait "$first_pid" 2>/dev/null
  sleep 1
done
[ "$failures" -eq 0 ] && echo "all good" || exit 1
