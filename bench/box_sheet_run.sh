#!/usr/bin/env bash
# Times a box-girder sheet: travenna from start to the saved outline sheet (the demo project,
# examples/box_lines.scr: Init, then DRAWBOXLINES on the girder of spans 3 to 5, its views arranged
# on the framed sheet), no SVG, on one core, best of three (bench/script_run.sh).
# Usage: bench/box_sheet_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
exec "$(dirname "$0")/script_run.sh" "box-girder sheet" examples/box_lines.scr 1.0 "${1:-build}"
