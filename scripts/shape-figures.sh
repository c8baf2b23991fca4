#!/usr/bin/env bash
# The two figures ARCHITECTURE.md keeps of the code's shape: pairs of places
# in src/ sharing six or more lines (all, and word for word), and functions
# of 60 lines or more. `--list` also lists the long functions, longest first.
set -euo pipefail
cd "$(dirname "$0")/.."
pairs=$(duplicates --repo src --seconds 300 | head -1)
all=$(sed -E 's/^([0-9]+) pairs.*/\1/' <<<"$pairs")
shape=$(sed -E 's/.*\(([0-9]+) by shape alone.*/\1/' <<<"$pairs")
long=$(ctags -R -x --_xformat='%F %N %n %{end}' --kinds-c++=f --fields=+ne src |
  awk '$4 != "" && $4 - $3 + 1 >= 60 {print $4 - $3 + 1, $1, $2}' | sort -rn)
echo "pairs sharing 6+ lines: $all, word for word: $((all - shape))"
echo "functions of 60+ lines: $(grep -c . <<<"$long" || true)"
if [[ "${1:-}" == --list ]]; then echo "$long"; fi
