# Sourced by the checks that run tavlo_gui_tests.exe again under other settings (check-dpi.sh,
# check-contrast.sh), with build set to the build folder.
#   gui_run LABEL GTEST-ARGUMENTS...
# runs it once under a time limit, its output shown as it comes (less gtest's RUN and OK lines), and
# returns its status. A run that does not end names the test it was in and is run once more. The one
# cause of such a hang found: a modal box nobody closed, the toolkit showing an error that the
# decoders' clean-up had logged (WineDecoders.cpp and ToolkitReports.h now keep that from happening).
# Without a limit, CTest's own ended the whole check with no word of where. A second hang, or any
# failure, fails.
gui_run_limit=${TAVLO_GUI_RUN_LIMIT:-120}

# Said here and kept in the build's hang log, which run-tests.sh shows after the suites: CTest keeps
# a passing check's output to itself, and a hang that a second run made good must not go unseen.
gui_run_hung() {
  echo "HUNG: $1"
  echo "$(basename "$0"): $1" >>"$build/wine-test/hangs.log" 2>/dev/null || true
}

gui_run_once() {
  local log=$1; shift
  timeout -k 10 "$gui_run_limit" wine "$build/tavlo_gui_tests.exe" "$@" </dev/null 2>&1 |
    stdbuf -oL tr -d '\r' | tee "$log" | grep --line-buffered -v '^\[ *\(RUN\|OK\) *\]'
  return "${PIPESTATUS[0]}"
}

gui_run() {
  local label=$1; shift
  local log status
  log=$(mktemp)
  gui_run_once "$log" "$@"; status=$?
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    gui_run_hung "$label: no end in $gui_run_limit s, in $(grep '^\[ RUN' "$log" | tail -n 1); running it once more"
    gui_run_once "$log" "$@"; status=$?
    [ "$status" -eq 124 ] || [ "$status" -eq 137 ] &&
      gui_run_hung "$label: again, in $(grep '^\[ RUN' "$log" | tail -n 1)"
  fi
  rm -f "$log"
  return "$status"
}
