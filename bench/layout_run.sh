#!/usr/bin/env bash
# Times the whole bridge layout drawing: travenna from start to the saved layout drawing (the demo
# project, examples/layout.scr, no SVG), on one core, best of three (bench/script_run.sh).
# Usage: bench/layout_run.sh [build-dir]   (after scripts/demo.sh or a build of the host)
exec "$(dirname "$0")/script_run.sh" "layout run" examples/layout.scr 0.5 "${1:-build}"
