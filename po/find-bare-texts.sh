#!/bin/bash
# Lists every Chinese string or character literal of the program's own sources that is not the text
# of a Tr(...) call, and fails when there is one: such a text reaches the screen past the
# catalogues (English and Traditional Chinese users see the code's Simplified Chinese) and the
# template never lists it. Comments are not texts; \u escapes are read as the characters they
# stand for. With arguments, only those files are read (paths as given).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
if [ $# -eq 0 ]; then
  # resources/*.rc is left out: its version information is the file's fixed description, which
  # Explorer reads from the block that says its language, not a text the program shows.
  set -- $(find app dialog qr networks resources -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
fi
perl -CSD -Mutf8 -e '
  use strict;
  my $cjk = qr/[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{FE30}-\x{FE4F}\x{FF00}-\x{FFEF}\x{20000}-\x{2FFFF}]/;
  my $found = 0;
  for my $file (@ARGV) {
    open(my $in, "<:encoding(UTF-8)", $file) or die "$file: $!\n";
    local $/;
    my $code = <$in>;
    while ($code =~ m{\G(?:
        (?<comment>//[^\n]*|/\*.*?\*/)
      | (?<literal>(?:u8|u|U|L)?R"(?<delim>[^(\s]*)\(.*?\)\k<delim>")
      | (?<literal>(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*")
      | (?<literal>(?:u8|u|U|L)?\x27(?:[^\x27\\\n]|\\.)*\x27)
      | (?<other>[A-Za-z_0-9]+|.)
    )}gsx) {
      next unless defined $+{literal};
      my ($literal, $end) = ($+{literal}, pos($code));
      my $start = $end - length($literal);
      (my $text = $literal) =~ s/\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})/chr(hex($1 \/\/ $2))/ge;
      next unless $text =~ $cjk;
      next if substr($code, 0, $start) =~ /\bTr\s*\(\s*\z/;
      my $line = 1 + (substr($code, 0, $start) =~ tr/\n//);
      print "$file:$line: $literal\n";
      $found = 1;
    }
  }
  exit $found;
' "$@" || { echo "Chinese texts outside Tr(L\"...\"): give each one to Tr (a comment may quote it)" >&2; exit 1; }
