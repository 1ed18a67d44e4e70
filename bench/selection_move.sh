#!/usr/bin/env bash
# Times MOVE and ROTATE of every entity of another program's drawing caught by one crossing window:
# drawings of 100,000 and 400,000 lines (made by ezdxf), opened alone and then opened with the two
# commands run on them; the difference is the selection and the two commands. One core, best of
# three each.
# Usage: bench/selection_move.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
travenna="$PWD/$build/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf 'MOVE\n@crossing -1e7,-1e7 1e7,1e7\n\n0,0\n100,0\nROTATE\n@crossing -1e7,-1e7 1e7,1e7\n\n0,0\n30\n' \
  > "$work/move.scr"
best_of_three() {  # script -> best wall time in seconds
  local best=""
  for run in 1 2 3; do
    rm -rf "$work/home"
    local start end t
    start=$(date +%s.%N)
    taskset -c "${CORE:-0}" "$travenna" --home "$work/home" --drawing "$work/lines.dxf" --script "$1" \
      >"$work/out.txt" 2>&1
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
  done
  echo "$best"
}
for n in 100000 400000; do
  /usr/bin/python3 - "$n" "$work/lines.dxf" <<'PY'
import sys, ezdxf
n, path = int(sys.argv[1]), sys.argv[2]
d = ezdxf.new('R2010'); m = d.modelspace()
for k in range(n): m.add_line((k, 0), (k, 1))
d.saveas(path)
PY
  open=$(best_of_three /dev/null)
  both=$(best_of_three "$work/move.scr")
  grep -aq "$n found" "$work/out.txt" || { echo "the window did not catch $n lines:" >&2; cat "$work/out.txt" >&2; exit 1; }
  printf '%d lines: open %.2f s, open + MOVE + ROTATE %.2f s, the two commands %.2f s\n' \
    "$n" "$open" "$both" "$(echo "$both - $open" | bc -l)"
done
