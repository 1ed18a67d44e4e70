#!/usr/bin/env bash
# How the whole bridge layout drawing grows with the bridge: travenna from start to the saved
# layout.dxf (examples/layout.scr, no SVG) on the demo bridge scaled to 5, 20, 80 and 320 spans
# (bench/scaled_bridge.py), pinned to one core, best of RUNS runs each (a fresh copy of the project
# and a fresh home every run, as a first run is). Prints each size's wall time and CPU time (user
# and system: on a shared machine the wall time also holds the waits for the core), the time per
# span, the drawing's size, and the ratio of 320 spans to 80 spans (linear growth: 4).
# Usage: bench/layout_scaling.sh [build-dir]      CORE=N (default 0) RUNS=N (default 3) SPANS="5 20 80 320"
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
case "$build" in /*) ;; *) build="$PWD/$build" ;; esac
travenna="$build/host/travenna"
core="${CORE:-0}"
runs="${RUNS:-3}"
sizes="${SPANS:-5 20 80 320}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
declare -A best cpu
for spans in $sizes; do
  /usr/bin/python3 bench/scaled_bridge.py "$spans" "$work/bridge.sql"
  "$travenna" --make-project "$work/bridge.sql" "$work/bridge.kvt" --replace >/dev/null
  for ((run = 1; run <= runs; ++run)); do
    rm -rf "$work/home" "$work/layout.dxf"
    cp "$work/bridge.kvt" "$work/run.kvt"
    /usr/bin/time -o "$work/time.txt" -f "%e %U %S" taskset -c "$core" "$travenna" --home "$work/home" \
      --project "$work/run.kvt" --script examples/layout.scr --save "$work/layout.dxf" >"$work/transcript.txt"
    [ -s "$work/layout.dxf" ] || { echo "layout_scaling: no drawing was saved at $spans spans" >&2; exit 1; }
    read -r wall user sys <"$work/time.txt"
    c=$(echo "$user + $sys" | bc -l)
    if [ -z "${best[$spans]:-}" ] || (($(echo "$wall < ${best[$spans]}" | bc -l))); then best[$spans]=$wall; fi
    if [ -z "${cpu[$spans]:-}" ] || (($(echo "$c < ${cpu[$spans]}" | bc -l))); then cpu[$spans]=$c; fi
  done
  size=$(stat -c %s "$work/layout.dxf")
  printf '%4d spans: wall %7.3f s, CPU %7.3f s  (%6.2f ms a span)  layout.dxf %6.1f MiB\n' "$spans" \
    "${best[$spans]}" "${cpu[$spans]}" "$(echo "1000 * ${best[$spans]} / $spans" | bc -l)" "$(echo "$size / 1048576" | bc -l)"
done
if [ -n "${best[80]:-}" ] && [ -n "${best[320]:-}" ]; then
  printf '320 spans / 80 spans: wall %.2f, CPU %.2f (target at most 4.4); 320 spans %.3f s (target at most 1.5 s)\n' \
    "$(echo "${best[320]} / ${best[80]}" | bc -l)" "$(echo "${cpu[320]} / ${cpu[80]}" | bc -l)" "${best[320]}"
fi
