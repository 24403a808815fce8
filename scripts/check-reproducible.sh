#!/usr/bin/env bash
# Builds the downloads of the current commit twice, with `make release` in two fresh clones at
# different paths (of different lengths), one after the other, and compares the two dist/ folders
# byte for byte. On a difference it names the files and, when diffoscope is installed, shows what
# differs inside them.
# Usage: scripts/check-reproducible.sh [WORK_DIR]   (default: build-repro in the checkout)
# Only committed work is built. Both clones share ~/.cache/tavlo (the Windows libraries and the
# arm64 tree), as two builds on one machine do.
set -euo pipefail
top=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
work=$(realpath -m "${1:-$top/build-repro}")
jobs=${JOBS:-2}

rm -rf "$work"
mkdir -p "$work"
clones=("$work/one" "$work/second-clone/at/a/longer/path")
start=$SECONDS
for clone in "${clones[@]}"; do
  git clone -q --no-hardlinks "$top" "$clone"
  git -C "$clone" checkout -q --detach "$commit"
  began=$SECONDS
  echo "reproducible: building $commit in $clone"
  if ! make -C "$clone" release JOBS="$jobs" >"$clone.log" 2>&1; then
    tail -n 30 "$clone.log" >&2
    echo "reproducible: make release failed in $clone (log: $clone.log)" >&2
    exit 1
  fi
  echo "reproducible: built in $((SECONDS - began)) s"
done

one=${clones[0]}/dist two=${clones[1]}/dist
status=0
listing_one=$(cd "$one" && ls) listing_two=$(cd "$two" && ls)
if [ "$listing_one" != "$listing_two" ]; then
  echo "reproducible: the two dist/ folders hold different files:" >&2
  diff <(echo "$listing_one") <(echo "$listing_two") >&2 || true
  status=1
fi
for file in $listing_one; do
  if cmp -s "$one/$file" "$two/$file"; then
    echo "same: $file ($(sha256sum "$one/$file" | cut -c1-16)...)"
  else
    echo "DIFFERS: $file" >&2
    status=1
    if command -v diffoscope >/dev/null; then
      diffoscope --text "$work/$file.diffoscope.txt" "$one/$file" "$two/$file" >/dev/null 2>&1 || true
      head -n 80 "$work/$file.diffoscope.txt" >&2
      echo "(whole report: $work/$file.diffoscope.txt)" >&2
    fi
  fi
done
echo "reproducible: two builds compared in $((SECONDS - start)) s: $([ $status -eq 0 ] && echo identical || echo DIFFERENT)"
exit $status
