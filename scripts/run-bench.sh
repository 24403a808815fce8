#!/usr/bin/env bash
# Runs the benchmarks on their own X server; extra arguments go to Google Benchmark.
set -euo pipefail
build=${1:-build}
shift || true
xvfb-run -a -s "-screen 0 1280x1024x24" env NO_AT_BRIDGE=1 \
  "$build/tavlo_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true "$@"
# Start-up against the empty dialog and the same-controls floor; it brings its own X server
# and window manager.
python3 "$(dirname "$0")/../bench/startup/measure_startup.py" --build "$build"
