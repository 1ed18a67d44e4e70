#!/usr/bin/env bash
# Times the whole bridge layout drawing: travenna from start to the saved layout.dxf (the demo
# project, examples/layout.scr, no SVG), on one core, best of three. Each run starts from a fresh
# copy of the demo project and a fresh home, as the demo's first run does.
# Usage: bench/layout_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
travenna="$PWD/$build/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$travenna" --make-project examples/demo-project.sql "$work/demo.kvt" >/dev/null
best=""
for run in 1 2 3; do
  rm -rf "$work/home" "$work/layout.dxf"
  cp "$work/demo.kvt" "$work/run.kvt"
  start=$(date +%s.%N)
  taskset -c 0 "$travenna" --home "$work/home" --project "$work/run.kvt" --script examples/layout.scr \
    --save "$work/layout.dxf" >/dev/null
  end=$(date +%s.%N)
  [ -s "$work/layout.dxf" ] || { echo "layout_run: no drawing was saved" >&2; exit 1; }
  t=$(echo "$end - $start" | bc -l)
  echo "run $run: $(printf '%.3f' "$t") s"
  if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
done
printf 'layout run, best of three on one core: %.3f s (target 0.5 s)\n' "$best"
