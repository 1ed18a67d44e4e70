#!/usr/bin/env bash
# The cost of building: configures and builds a clean tree of every target (RelWithDebInfo, the tests,
# as scripts/test.sh builds them) on two cores, as a small CI machine would, and prints the wall time,
# the CPU time (user and system, of every compiler and linker run) and the CPU seconds per 1,000 lines
# of C++ (every tracked .cpp and .h). CPU time is the figure to compare: other work on the machine
# stretches the wall time far more than it does the CPU time.
# Usage: build-cost.sh [BUILD_DIR]   (default build-cost/, removed first)
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build-cost}"
scripts/need-packages.sh
rm -rf "$dir"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  lines=$(git ls-files -z '*.cpp' '*.h' | xargs -0 cat | wc -l)
else  # an exported tree
  lines=$(find . -path './build*' -prune -o \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | xargs -0 cat | wc -l)
fi
load=$(cut -d' ' -f1-3 /proc/loadavg)
times="$(mktemp)"
trap 'rm -f "$times"' EXIT
/usr/bin/time -f '%e %U %S' -o "$times" taskset -c 0,1 bash -c '
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null &&
  cmake --build "$1" -j2 >/dev/null' _ "$dir"
read -r wall user sys <"$times"
echo "build-cost: clean build of every target in $dir/ on 2 cores (taskset -c 0,1)"
echo "build-cost: load average before: $load; after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk -v wall="$wall" -v user="$user" -v sys="$sys" -v lines="$lines" 'BEGIN {
  cpu = user + sys
  printf "build-cost: wall %.0f s (%.1f min), CPU %.0f s (user %.0f, system %.0f)\n", wall, wall / 60, cpu, user, sys
  printf "build-cost: %d lines of C++ and headers, %.1f CPU seconds per 1,000 lines\n", lines, cpu * 1000 / lines
}'
