#!/usr/bin/env bash
# Times the box-girder sheets: travenna from start to the saved sheet (the demo project, no SVG, on
# one core, best of three; bench/script_run.sh): the outline sheet (examples/box_lines.scr: Init,
# then DRAWBOXLINES on the girder of spans 3 to 5, its views arranged on the framed sheet), the
# top-slab rebar sheet of the same girder (examples/box_top_rebar.scr: DRAWBOXSTEELTOP, its
# sections, elevation and both plans with their bars, the details, schedule and tables) and the
# bottom-slab rebar sheet (examples/box_bottom_rebar.scr: DRAWBOXSTEELBOTTOM, the same) and the web
# rebar sheet (examples/box_web_rebar.scr: DRAWBOXSTEELBELLY, the same), then the
# tendon sheet (examples/box_tendons.scr: Init, then DRAWBOXSTEELYYL on the same girder with its
# six details placed), and the diaphragm rebar sheet (examples/diaphragm_rebar.scr: Init, then
# DRAWHGLSTEEL on the girder's diaphragm at its start).
# Usage: bench/box_sheet_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
set -euo pipefail
here="$(dirname "$0")"
"$here/script_run.sh" "box-girder sheet" examples/box_lines.scr 1.0 "${1:-build}"
"$here/script_run.sh" "top-slab rebar sheet" examples/box_top_rebar.scr 1.0 "${1:-build}"
"$here/script_run.sh" "bottom-slab rebar sheet" examples/box_bottom_rebar.scr 1.0 "${1:-build}"
"$here/script_run.sh" "web rebar sheet" examples/box_web_rebar.scr 1.0 "${1:-build}"
"$here/script_run.sh" "box-girder tendon sheet" examples/box_tendons.scr 1.0 "${1:-build}"
exec "$here/script_run.sh" "box-girder diaphragm rebar sheet" examples/diaphragm_rebar.scr 1.0 "${1:-build}"
