#!/usr/bin/env bash
# Configures and builds into build/ (idempotent): the targets named (e.g. travenna), else every target.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/need-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
(($#)) && targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"
