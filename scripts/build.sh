#!/usr/bin/env bash
# Configures and builds into build/ (idempotent).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/need-packages.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
