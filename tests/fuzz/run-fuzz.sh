#!/usr/bin/env bash
# Runs the libFuzzer target for a bounded time. New inputs go to a working folder next to the
# build, never into the committed seed corpus; a failing input lands in <work>/artifacts/.
# Usage: run-fuzz.sh <tavlo_fuzz or tavlo_fuzz_profile> <seconds> <work folder>
set -euo pipefail
binary=$1
seconds=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work/corpus" "$work/artifacts"
case $(basename "$binary") in
  tavlo_fuzz_profile*)
    # A profile as Windows writes it is one to a few kilobytes.
    seeds=$here/corpus-profile dict=$here/profile.dict max_len=8192 ;;
  *)
    # 1024 bytes hold 32 + 63 characters of four bytes with room for the bytes the reader skips.
    seeds=$here/corpus dict=$here/network.dict max_len=1024 ;;
esac
exec "$binary" -max_total_time="$seconds" -max_len="$max_len" -timeout=20 -rss_limit_mb=3072 \
  -dict="$dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
  "$work/corpus" "$seeds"
