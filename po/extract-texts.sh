#!/bin/bash
# Writes the template of the catalogues (OUT.pot) from every text the program can show: the
# Tr(L"...") calls of its own folders, the Simplified Chinese text being the key. Used by `make pot`
# and by the test that finds a text with no translation.
set -euo pipefail
out=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
# A Chinese text outside Tr would never be listed here: refuse to write a template without it.
po/find-bare-texts.sh
# -k alone drops xgettext's default keywords (gettext, _ ...): Tr is the one road to the screen.
# The creation date is left out, so that the template changes only when a text does.
find app dialog qr networks -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
  xgettext -k -kTr --language=C++ --from-code=UTF-8 --files-from=- --no-wrap \
    --package-name=Tavlo --package-version="$(sed -n 's/^project.Tavlo VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)" \
    --msgid-bugs-address=https://github.com/tavlo/tavlo/issues -o - |
  sed '/^"POT-Creation-Date: /d' >"$out"
