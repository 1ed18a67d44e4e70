#!/usr/bin/env bash
# Times every run of the program the demo makes (scripts/demo.sh, each as a whole process: the
# project built from its SQL, then each drawing with its DXF and SVG), pinned to one core: prints
# each run's wall and CPU time (user and system; on a shared machine the wall time also holds the
# waits for the core) with the drawing it saved, the runs above the target, and the totals.
# Usage: bench/demo_runs.sh        CORE=N (default 0) TARGET=seconds a run (default 0.3)
set -euo pipefail
cd "$(dirname "$0")/.."
core="${CORE:-0}"
target="${TARGET:-0.3}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
log="$work/times.txt"
scripts/build.sh travenna >/dev/null
cat >"$work/run" <<RUN
#!/usr/bin/env bash
# One run of the program, timed: its saved drawing (or its first argument) names it in the log.
name=run
args=("\$@")
for ((i = 0; i < \${#args[@]}; ++i)); do
  case "\${args[i]}" in
    --save) name="\${args[i + 1]:-\$name}" ;;
    --make-project) name="\${args[i + 2]:-\$name}" ;;
  esac
done
exec /usr/bin/time -a -o "$log" -f "%e %U %S \$(basename -- "\$name")" taskset -c "$core" "$PWD/build/host/travenna" "\$@"
RUN
chmod +x "$work/run"
TRAVENNA_DEMO_RUNNER="$work/run" scripts/demo.sh >/dev/null
awk -v target="$target" '
  { cpu = $2 + $3; printf "%-32s wall %6.3f s  cpu %6.3f s%s\n", $4, $1, cpu, ($1 > target ? "  (over " target " s)" : "");
    wall += $1; total += cpu; n++; if ($1 > target) over++ }
  END { printf "%d runs: wall %.2f s, cpu %.2f s; %d over %s s\n", n, wall, total, over, target }' "$log"
