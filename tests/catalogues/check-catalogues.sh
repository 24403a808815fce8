#!/bin/bash
# Fails when a text the program can show has no translation in a catalogue (a text added to the code
# and not to po/*.po, or left empty there), when a catalogue has a fuzzy entry, or when msgfmt --check
# refuses one (a %s or %zu that does not match its text, a broken header).
set -uo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
# The finder of Chinese texts that bypass Tr, against a fixture whose lines say which it must list.
expected=$(grep -n '// bare$' "$root/tests/catalogues/bare-texts-fixture.cpp" | cut -d: -f1)
listed=$("$root/po/find-bare-texts.sh" "$root/tests/catalogues/bare-texts-fixture.cpp" 2>/dev/null | cut -d: -f2)
if [ "$listed" != "$expected" ]; then
  echo "FAIL po/find-bare-texts.sh listed lines" $listed "of the fixture, not" $expected; status=1
fi
# The template is made only from sources whose Chinese texts all go through Tr (the finder's list
# shows otherwise).
"$root/po/extract-texts.sh" "$work/texts.pot" || exit 1
# A text split over adjacent wide literals (L"..." L"...") is one key to the compiler but not to
# xgettext, which takes the first part alone: the catalogues would never be asked for the whole.
split=$(cd "$root" && grep -Pzo '(?s)\bTr\(L"(?:[^"\\]|\\.)*"\s*L"' $(find app dialog qr networks -name '*.cpp' -o -name '*.h') | tr '\0' '\n')
if [ -n "$split" ]; then
  echo "FAIL a Tr text split over wide literals (make it one literal):"; echo "$split"; status=1
fi
for po in "$root"/po/*.po; do
  lang=$(basename "$po" .po)
  if ! msgfmt --check -o /dev/null "$po"; then
    echo "FAIL $lang: msgfmt --check refuses the catalogue"; status=1
  fi
  # msgcmp counts an untranslated or fuzzy entry as missing.
  if ! msgcmp "$po" "$work/texts.pot" 2>"$work/missing"; then
    echo "FAIL $lang: texts of the program with no translation:"; cat "$work/missing"; status=1
  fi
  fuzzy=$(msgattrib --only-fuzzy --no-obsolete "$po" | grep -c '^msgid ' || true)
  if [ "$fuzzy" -ne 0 ]; then
    echo "FAIL $lang: $((fuzzy - 1)) fuzzy entries"; msgattrib --only-fuzzy --no-obsolete "$po"; status=1
  fi
  empty=$(msgattrib --untranslated --no-obsolete "$po" | grep -c '^msgid ' || true)
  if [ "$empty" -ne 0 ]; then
    echo "FAIL $lang: untranslated entries"; msgattrib --untranslated --no-obsolete "$po"; status=1
  fi
  [ $status -eq 0 ] && echo "ok $lang: $(msgfmt --statistics -o /dev/null "$po" 2>&1)"
done
# The template in the tree follows the code (make pot).
if ! diff -q <(grep -v '^#:' "$work/texts.pot") <(grep -v '^#:' "$root/po/tavlo.pot") >/dev/null; then
  echo "FAIL po/tavlo.pot is not the template of today's texts: run make pot"; status=1
fi
exit $status
