# Shared by the packaging checks: every fault is reported, then the check fails once.
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
expect_eq() {  # what, expected, actual
  [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}
finish() {
  if [ "$failures" -ne 0 ]; then
    echo "$failures fault(s)" >&2
    exit 1
  fi
  echo "all good"
}
# Prints the width and height stored in a PNG's IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}
