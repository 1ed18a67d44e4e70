#!/usr/bin/env bash
# Times the cap beam's rebar sheet (examples/cap_beam_rebar.scr) on settings homes of several sizes:
# a new home; registry.ini holding 60,000 values (1.4 MB) and 10 MB of values under a key of the
# registry, which every run reads once and rewrites at each change; 10 MB of lines that are no lines
# of the registry (set aside by the first change, so a later run finds a small file again). One core,
# best of three, each run on a fresh copy of the demo project and of the home.
# Usage: bench/settings_home_run.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
travenna="$PWD/$build/host/travenna"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$travenna" --make-project examples/demo-project.sql "$work/demo.kvt" >/dev/null
/usr/bin/python3 - "$work" <<'PY'
import os, sys
work = sys.argv[1]
def values(name, size):
    os.makedirs(os.path.join(work, name))
    with open(os.path.join(work, name, 'registry.ini'), 'w') as f:
        f.write('[HKEY_LOCAL_MACHINE\\SOFTWARE\\Other]\n'); i = n = 0
        while n < size:
            line = '"k%d"="value %d"\n' % (i, i); f.write(line); n += len(line); i += 1
values('values-1.4MB', 1_357_000)
values('values-10MB', 10_000_000)
os.makedirs(os.path.join(work, 'garbage-10MB'))
line = b'garbage line without equals sign ' * 2 + b'\n'
open(os.path.join(work, 'garbage-10MB', 'registry.ini'), 'wb').write(line * (10_000_000 // len(line)))
os.makedirs(os.path.join(work, 'new-home'))
PY
for home in new-home values-1.4MB values-10MB garbage-10MB; do
  best=""
  for run in 1 2 3; do
    rm -rf "$work/home" "$work/out.dxf"
    cp -r "$work/$home" "$work/home"
    cp "$work/demo.kvt" "$work/run.kvt"
    start=$(date +%s.%N)
    taskset -c 0 "$travenna" --home "$work/home" --project "$work/run.kvt" --script examples/cap_beam_rebar.scr \
      --save "$work/out.dxf" >/dev/null
    end=$(date +%s.%N)
    [ -s "$work/out.dxf" ] || { echo "$home: no drawing was saved" >&2; exit 1; }
    t=$(echo "$end - $start" | bc -l)
    if [ -z "$best" ] || (( $(echo "$t < $best" | bc -l) )); then best=$t; fi
  done
  printf '%-14s best of three on one core: %.3f s\n' "$home" "$best"
done
