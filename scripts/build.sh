#!/usr/bin/env bash
# Configures and builds into build/ (idempotent): the targets named (e.g. travenna), else every target.
# TRAVENNA_WERROR=ON in the environment makes warnings errors (CI sets it); unset, the build keeps
# what it was configured with.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/need-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TRAVENNA_WERROR:+-DTRAVENNA_WERROR=$TRAVENNA_WERROR} >/dev/null
targets=()
(($#)) && targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"
