#!/usr/bin/env bash
# Times a drawing script: travenna from start to the saved drawing (the demo project, no SVG), on one
# core, best of three. Each run starts from a fresh copy of the demo project and a fresh home, as the
# demo's first run does. layout_run.sh and box_sheet_run.sh name their script here.
# Usage: bench/script_run.sh NAME SCRIPT TARGET-SECONDS [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
name="$1" script="$2" target="$3" build="${4:-build}"
travenna="$PWD/$build/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$travenna" --make-project examples/demo-project.sql "$work/demo.kvt" >/dev/null
best=""
for run in 1 2 3; do
  rm -rf "$work/home" "$work/out.dxf"
  cp "$work/demo.kvt" "$work/run.kvt"
  start=$(date +%s.%N)
  taskset -c 0 "$travenna" --home "$work/home" --project "$work/run.kvt" --script "$script" \
    --save "$work/out.dxf" >/dev/null
  end=$(date +%s.%N)
  [ -s "$work/out.dxf" ] || { echo "$name: no drawing was saved" >&2; exit 1; }
  t=$(echo "$end - $start" | bc -l)
  echo "run $run: $(printf '%.3f' "$t") s"
  if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
done
printf '%s, best of three on one core: %.3f s (target %s s)\n' "$name" "$best" "$target"
