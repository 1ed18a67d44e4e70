#!/usr/bin/env bash
# Builds everything and runs every test, twice: a test that passes only once fails.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh
rm -rf build/test-out && mkdir -p build/test-out
ctest --test-dir build --output-on-failure --repeat until-fail:2 -j"$(nproc)"
