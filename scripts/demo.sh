#!/usr/bin/env bash
# Builds the system and runs the main job on the bundled demo project; drawings land in out/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
mkdir -p out
export TRAVENNA_HOME="$PWD/out/home"
build/host/travenna --script examples/demo.scr --save out/demo.dxf --svg out/demo.svg
echo "demo: wrote out/demo.dxf and out/demo.svg"
