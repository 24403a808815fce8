#!/usr/bin/env bash
# Checks that the Linux program carries the distribution's hardening, as hardening-check (devscripts)
# reads it from the binary, and that every compile unit of our own was built with the protections.
# Usage: check-hardening.sh PROGRAM SOURCE_DIR BINARY_DIR
set -euo pipefail
program=$1 source_dir=$2 binary_dir=$3
. "$(dirname "$0")/common.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The control-flow protection is the CPU's own: Intel CET on x86-64, PAC and BTI on AArch64.
case $(readelf -h "$program" | sed -n 's/^ *Machine: *//p') in
  *X86-64*) cf_flag=-fcf-protection=full cf_note='x86 feature: IBT, SHSTK' ;;
  *AArch64*) cf_flag=-mbranch-protection=standard cf_note='AArch64 feature: BTI, PAC' ;;
  *) cf_flag= cf_note= ;;
esac

report=$(hardening-check "$program" || true)
echo "$report"
line() { sed -n "s/^ *$1: //p" <<<"$report"; }

# Read straight off the ELF headers and symbols: no excuse for anything but yes.
for what in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  expect_eq "$what" yes "$(line "$what")"
done

# The three below are read by heuristics that can miss a protection that is there:
# - Fortify: counted "yes" only when some call has a destination whose size the compiler knows.
#   Ours are all into std::string / std::vector storage on the heap (unknown size, so the plain
#   call is kept); "no" passes only when the unprotected calls are of the mem* family alone.
# - Stack clash: probes are emitted only for frames over a page or for alloca; none here is.
# - Control-flow integrity: the linker drops the note (IBT/SHSTK, or BTI/PAC on arm64) unless every
#   input object has it, and Debian 12's glibc start files (Scrt1.o, crti.o, crtn.o) are built
#   without it; hardening-check knows only x86's note besides.
# For each, our own compile units must show the flag in their recorded command line, and every
# object of ours must carry the control-flow note.
fortify=$(line "Fortify Source functions")
case $fortify in
  yes*) ;;
  no*)
    unprotected=$({ hardening-check -v "$program" || true; } | sed -n 's/^\tunprotected: //p' | sort -u | tr '\n' ' ')
    [[ "$unprotected" =~ ^((w?mem(cpy|set|move)) )+$ ]] \
      || fail "Fortify: unprotected calls beyond the mem* family: $unprotected" ;;
  *) fail "Fortify: $fortify" ;;
esac
clash=$(line "Stack clash protection")
[[ "$clash" == yes* || "$clash" == unknown* ]] || fail "Stack clash protection: $clash"

# The command line GCC records in each compile unit (DW_AT_producer): the program must carry debug
# information for this, which the everyday build (RelWithDebInfo) does.
readelf --debug-dump=info "$program" 2>/dev/null | awk '
  /DW_TAG_compile_unit/ { cu = 1; producer = ""; next }
  cu && /DW_AT_producer/ { sub(/.*\): /, ""); producer = $0; next }
  cu && /DW_AT_name/ { sub(/.*\): /, ""); sub(/.*DW_AT_name *: */, ""); print $0 "\t" producer; cu = 0 }' \
  >"$work/units.txt"
ours=0
while IFS=$'\t' read -r unit producer; do
  case $unit in "$source_dir"/*|"$binary_dir"/*|./*|build/*) ;; *) continue ;; esac
  ours=$((ours + 1))
  # -D_FORTIFY_SOURCE is not recorded (no -D is); the stack protector is also read above.
  for flag in -fstack-protector-strong -fstack-clash-protection $cf_flag; do
    [[ " $producer " == *" $flag "* ]] || fail "$unit built without $flag"
  done
done <"$work/units.txt"
[ "$ours" -gt 0 ] || fail "no compile unit of ours in the debug information of $program"

# The control-flow note of every object file of ours (the link drops it, as said above).
[ -n "$cf_note" ] || finish
objects=$(find "$binary_dir" -name '*.o' -path '*/CMakeFiles/tavlo*' ! -path '*/tests/*' ! -path '*/bench/*')
[ -n "$objects" ] || fail "no object files under $binary_dir"
for object in $objects; do
  readelf -n "$object" | grep -qF "$cf_note" || fail "$object lacks the note '$cf_note'"
done

finish
