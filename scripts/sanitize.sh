#!/usr/bin/env bash
# Builds the whole tree with the address, undefined-behaviour and float-cast-overflow sanitizers
# into build-sanitize/, runs every test and the demo there, and fails on any sanitizer report
# (leaks included), wherever it came from: a test, a program a test starts, or the demo.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/need-packages.sh
root=$PWD
dir=build-sanitize
# GCC warns of maybe-uninitialized values inside the standard library once the sanitizers are in;
# the warning stays, but not as an error.
flags="-fsanitize=address,undefined -fsanitize=float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer"
flags+=" -Wno-error=maybe-uninitialized"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVENNA_WERROR=ON -DCMAKE_CXX_FLAGS="$flags" >/dev/null

# Every report of the address sanitizer is also written to a file of its own, so one from a program
# whose exit status nobody looks at still fails the run.
reports="$PWD/$dir/sanitizer-reports"
rm -rf "$reports" && mkdir -p "$reports"
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:strict_string_checks=1:log_path=$reports/asan"
# With the address sanitizer in, the undefined-behaviour sanitizer writes its reports to stderr
# whatever log_path says: a report aborts the program instead, which every test that runs a program
# sees as a crash (an exit status of 1 could pass for the program's own refusal).
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:abort_on_error=1:log_path=$reports/ubsan"
export LSAN_OPTIONS="log_path=$reports/lsan:suppressions=$root/scripts/lsan.supp"

cmake --build "$dir" -j"${SANITIZE_JOBS:-$(nproc)}"
rm -rf "$dir/test-out" && mkdir -p "$dir/test-out"
status=0
ctest --test-dir "$dir" --output-on-failure -j"${SANITIZE_JOBS:-$(nproc)}" || status=1

# The demo, as scripts/demo.sh runs it, into the build folder.
demo="$PWD/$dir/demo-out"
rm -rf "$demo" && mkdir -p "$demo"
travenna="$PWD/$dir/host/travenna"
{
  "$travenna" --make-project examples/demo-project.sql "$demo/demo.kvt" &&
    "$travenna" --home "$demo/home" --project "$demo/demo.kvt" --script examples/demo.scr \
      --save "$demo/demo.dxf" --svg "$demo/demo.svg" &&
    "$travenna" --home "$demo/home-layout" --project "$demo/demo.kvt" --script examples/layout_elements.scr \
      --save "$demo/layout-elements.dxf" --svg "$demo/layout-elements.svg" &&
    "$travenna" --home "$demo/home-plan" --project "$demo/demo.kvt" --script examples/layout_plan.scr \
      --save "$demo/layout-plan.dxf" --svg "$demo/layout-plan.svg" &&
    (cd "$demo" && "$travenna" --home home --project demo.kvt --script "$root/examples/route_queries.scr" \
      --save route-queries.dxf --svg route-queries.svg) &&
    "$travenna" --home "$demo/home" --script examples/drafting_symbols.scr \
      --save "$demo/drafting-symbols.dxf" --svg "$demo/drafting-symbols.svg"
} >"$demo/transcript.txt" || { echo "sanitize: the demo failed" >&2; status=1; }

# A log that only lists the suppressions used is no report.
found=$(grep -l -a -E "ERROR: |runtime error" "$reports"/* 2>/dev/null || true)
if [ -n "$found" ]; then
  echo "sanitize: sanitizer reports:" >&2
  for r in $found; do
    echo "---- $r" >&2
    head -40 "$r" >&2
  done
  status=1
fi
((status == 0)) && echo "sanitize: no sanitizer report in the tests or the demo"
exit $status
