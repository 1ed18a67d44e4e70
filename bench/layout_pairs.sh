#!/usr/bin/env bash
# The whole bridge layout drawing of the demo bridge scaled to SPANS (bench/scaled_bridge.py), timed
# in pairs against another build of travenna: from start to the saved layout.dxf (examples/layout.scr,
# no SVG), the other build and this one in turn (B A B A ...), PAIRS pairs at each size, pinned to
# one core, a fresh copy of the project and a fresh home every run. Prints each size's median wall
# and CPU time (user and system) of both builds and the median of the pairs' ratios (this build over
# the other): a drift of the shared machine's speed moves both runs of a pair alike. The drawings
# both builds saved are compared, the project's path and stamp aside.
# Usage: bench/layout_pairs.sh OTHER-BUILD [build-dir]      CORE=N (default 0) PAIRS=N (default 9) SPANS="80 320"
set -euo pipefail
cd "$(dirname "$0")/.."
absolute() { case "$1" in /*) echo "$1" ;; *) echo "$PWD/$1" ;; esac; }
[ $# -ge 1 ] || { echo "usage: bench/layout_pairs.sh OTHER-BUILD [build-dir]" >&2; exit 2; }
other="$(absolute "$1")/host/travenna"
this="$(absolute "${2:-build}")/host/travenna"
core="${CORE:-0}"
pairs="${PAIRS:-9}"
sizes="${SPANS:-80 320}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of a build: appends "wall cpu" to the file and leaves the drawing in $work/<name>.dxf.
run() {
  local travenna="$1" name="$2"
  rm -rf "$work/home" "$work/layout.dxf"
  cp "$work/bridge.kvt" "$work/run.kvt"
  local TIMEFORMAT='%3R %3U %3S'  # the shell's own timing, to the millisecond
  { time taskset -c "$core" "$travenna" --home "$work/home" --project "$work/run.kvt" \
      --script examples/layout.scr --save "$work/layout.dxf" >/dev/null 2>"$work/stderr.txt"; } 2>"$work/time.txt"
  [ -s "$work/layout.dxf" ] || { echo "layout_pairs: $name saved no drawing" >&2; exit 1; }
  mv "$work/layout.dxf" "$work/$name.dxf"
  read -r wall user sys <"$work/time.txt"
  echo "$wall $(echo "$user + $sys" | bc -l)" >>"$work/$name.times"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# The drawing's lines without the project's path and stamp (the lines that name the run's copy).
drawing() { grep -av -e "$work/run.kvt" -e '^[0-9]*@[0-9.]*$' "$1"; }

for spans in $sizes; do
  /usr/bin/python3 bench/scaled_bridge.py "$spans" "$work/bridge.sql"
  "$this" --make-project "$work/bridge.sql" "$work/bridge.kvt" --replace >/dev/null
  rm -f "$work"/*.times
  run "$other" other  # one run of each first, not counted
  run "$this" this
  rm -f "$work"/*.times
  for ((pair = 1; pair <= pairs; ++pair)); do
    run "$other" other
    run "$this" this
  done
  cmp -s <(drawing "$work/other.dxf") <(drawing "$work/this.dxf") || echo "layout_pairs: the drawings differ at $spans spans"
  paste "$work/this.times" "$work/other.times" | awk '{ print $1 / $3, $2 / $4 }' >"$work/ratios"
  printf '%4d spans, medians of %d pairs: this wall %.3f s, CPU %.3f s; other wall %.3f s, CPU %.3f s; this/other wall %.3f, CPU %.3f\n' \
    "$spans" "$pairs" \
    "$(cut -d' ' -f1 "$work/this.times" | median)" "$(cut -d' ' -f2 "$work/this.times" | median)" \
    "$(cut -d' ' -f1 "$work/other.times" | median)" "$(cut -d' ' -f2 "$work/other.times" | median)" \
    "$(cut -d' ' -f1 "$work/ratios" | median)" "$(cut -d' ' -f2 "$work/ratios" | median)"
done
