#!/usr/bin/env bash
# Times the one-member rebar sheets: travenna from start to the saved sheet (the demo project: Init,
# then XLGJ on pier 1's tie beam, CT1GJ on abutment 0's pile cap, KDJC1GJ on footing 2, MLGJ1 on the
# pier cap beam, MLGJ32 on its T-section variant, MLGJ22 on its inverted-T variant, DZMLGJ on its
# single-column variant, EQGJ and BQGJ on abutment 0's ear and back walls, DBGJ on approach slab 1,
# YYLHT and YYLDWJ on the middle T-beam's tendons, MLGJ21 on the tendons of the inverted-T variant of
# the pier cap, each with its views, details, schedule, material table and notes arranged on the
# framed sheet), no SVG, on one core, best of three each (bench/script_run.sh).
# Usage: bench/member_rebar_sheet_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
set -euo pipefail
here="$(dirname "$0")"
for sheet in tie_beam pile_cap footing cap_beam t_cap_beam cap_invt single_column_cap ear_wall back_wall approach_slab; do
  "$here/script_run.sh" "$sheet rebar sheet" "examples/${sheet}_rebar.scr" 0.5 "${1:-build}"
done
for sheet in tbeam_tendons tbeam_tendon_bars cap_tendons; do
  "$here/script_run.sh" "$sheet sheet" "examples/$sheet.scr" 0.5 "${1:-build}"
done
