#!/usr/bin/env bash
# Times the web rebar sheet of a long girder: travenna from start to the saved sheet on
# bench/six_span_web_girder.sql (six 40 m spans of a three-cell box), Init then DRAWBOXSTEELBELLY
# on "(1,6)箱梁", no SVG, on one core, best of three, wall and CPU time.
# Usage: bench/box_web_six_spans.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
travenna="$PWD/${1:-build}/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$travenna" --make-project bench/six_span_web_girder.sql "$work/six.kvt" >/dev/null
sed 's/(3,5)箱梁/(1,6)箱梁/' examples/box_web_rebar.scr >"$work/six.scr"
best=""
for run in 1 2 3; do
  rm -rf "$work/home" "$work/out.dxf"
  cp "$work/six.kvt" "$work/run.kvt"
  start=$(date +%s.%N)
  cpu=$( { /usr/bin/time -f "%U %S" taskset -c 0 "$travenna" --home "$work/home" --project "$work/run.kvt" \
      --script "$work/six.scr" --save "$work/out.dxf" >/dev/null; } 2>&1 | tail -1 | awk '{print $1 + $2}')
  end=$(date +%s.%N)
  [ -s "$work/out.dxf" ] || { echo "no drawing was saved" >&2; exit 1; }
  t=$(echo "$end - $start" | bc -l)
  echo "run $run: $(printf '%.3f' "$t") s (CPU $cpu s)"
  if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
done
printf 'web rebar sheet of six 40 m spans, best of three on one core: %.3f s (target 3 s)\n' "$best"
