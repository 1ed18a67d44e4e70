#!/usr/bin/env bash
# Times a free table of 100 rows by 50 columns: Tbl with every cell filled in its grid, then RecallTbl
# drawing it again from the drawing's records, on a drawing set up by Init; and the same script without
# the two commands, whose time the table's is read against. Through script_run.sh (one core, best of
# three).
# Usage: bench/tables_run.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
setup=$'Init\n@dialog 1188=钢筋构造图 105:select=A3 1103=100 OK\n0,0\n'
printf '%s' "$setup" > "$work/init.scr"
{
  printf '%s' "$setup"
  printf 'Tbl\n0,10000\n5000,0\n@dialog 1193=100 1196=50\n'
  for r in $(seq 1 100); do
    line="@dialog"
    for c in $(seq 1 50); do line="$line 1180:cell=$r,$c 1180=R${r}C${c}"; done
    echo "$line"
  done
  printf '@dialog OK\nRecallTbl\n@dialog 1098:select="TBL_0" OK\n'
} > "$work/tables.scr"
bench/script_run.sh "Init alone" "$work/init.scr" "none:" "$build"
bench/script_run.sh "Init, Tbl 100 x 50 and RecallTbl" "$work/tables.scr" "Init alone + 1" "$build"
