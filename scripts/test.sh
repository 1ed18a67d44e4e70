#!/usr/bin/env bash
# Builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
rm -rf build/test-out && mkdir -p build/test-out
ctest --test-dir build --output-on-failure -j"$(nproc)"
