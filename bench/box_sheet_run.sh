#!/usr/bin/env bash
# Times a box-girder sheet: travenna from start to the saved box-lines.dxf (the demo project,
# examples/box_lines.scr: Init, then DRAWBOXLINES on the girder of spans 3 to 5, its views arranged
# on the framed sheet), no SVG, on one core, best of three. Each run starts from a fresh copy of the
# demo project and a fresh home.
# Usage: bench/box_sheet_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
travenna="$PWD/$build/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$travenna" --make-project examples/demo-project.sql "$work/demo.kvt" >/dev/null
best=""
for run in 1 2 3; do
  rm -rf "$work/home" "$work/box-lines.dxf"
  cp "$work/demo.kvt" "$work/run.kvt"
  start=$(date +%s.%N)
  taskset -c 0 "$travenna" --home "$work/home" --project "$work/run.kvt" --script examples/box_lines.scr \
    --save "$work/box-lines.dxf" >/dev/null
  end=$(date +%s.%N)
  [ -s "$work/box-lines.dxf" ] || { echo "box_sheet_run: no drawing was saved" >&2; exit 1; }
  t=$(echo "$end - $start" | bc -l)
  echo "run $run: $(printf '%.3f' "$t") s"
  if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
done
printf 'box-girder sheet, best of three on one core: %.3f s (target 1.0 s)\n' "$best"
