#!/usr/bin/env bash
# Configures and builds into build/ (idempotent): the targets named (e.g. travenna), else every target.
# TRAVENNA_WERROR=ON in the environment makes warnings errors (CI sets it); unset, the build keeps
# what it was configured with. TRAVENNA_BUILD_TYPE chooses the configuration (RelWithDebInfo when
# unset; CI builds and tests Release, the configuration users build). A new build/ is made with Ninja
# where it is installed, else with make; one made before keeps its generator.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/need-packages.sh
generator=()
[ -f build/CMakeCache.txt ] || ! command -v ninja >/dev/null || generator=(-G Ninja)
cmake -S . -B build "${generator[@]}" -DCMAKE_BUILD_TYPE="${TRAVENNA_BUILD_TYPE:-RelWithDebInfo}" \
  ${TRAVENNA_WERROR:+-DTRAVENNA_WERROR=$TRAVENNA_WERROR} >/dev/null
targets=()
(($#)) && targets=(--target "$@")
cmake --build build -j"$(nproc)" "${targets[@]}"
