#!/usr/bin/env bash
# The two figures ARCHITECTURE.md keeps of the code's shape: pairs of places
# in src/ sharing six or more lines (all, and word for word), and functions
# of 60 lines or more. `--list` also lists the long functions, longest first.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=$(duplicates --repo src --seconds 300 | head -1)
all=$(sed -E 's/^([0-9]+) pairs.*/\1/' <<<"$pairs")
shape=$(sed -E 's/.*\(([0-9]+) by shape alone.*/\1/' <<<"$pairs")
# The name comes last: an operator's name has a space in it ("operator ==").
long=$(ctags -R -x --languages=C++ --_xformat='%F %n %{end} %N' --kinds-c++=f --fields=+ne src |
  awk '$3 ~ /^[0-9]+$/ && $3 - $2 + 1 >= 60 {
         name = $4; for (i = 5; i <= NF; i++) name = name " " $i
         print $3 - $2 + 1, $1, name
       }' | sort -rn)
echo "pairs sharing 6+ lines: $all, word for word: $((all - shape))"
echo "functions of 60+ lines: $(grep -c . <<<"$long" || true)"
if [[ "${1:-}" == --list ]]; then echo "$long"; fi
