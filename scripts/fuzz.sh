#!/usr/bin/env bash
# Runs one fuzz target under AFL++ for a number of seconds:  scripts/fuzz.sh TARGET SECONDS
# Targets are the folders of fuzz/ (dxf, sql, script, rc, dao, grid, body). The tree is built into build-fuzz/
# with GCC's coverage instrumentation and the address and undefined-behaviour sanitizers; findings
# land in build-fuzz/findings/TARGET, and every input that failed is copied into
# fuzz/TARGET/failures/, where the normal build replays it as a test once the fault is mended.
# Exits non-zero when the run found a failure. Several targets may run side by side.
set -euo pipefail
cd "$(dirname "$0")/.."
if (($# != 2)) || [ ! -d "fuzz/$1/seeds" ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS   (TARGET: $(cd fuzz && ls -d */ | tr -d / | tr '\n' ' '))" >&2
  exit 2
fi
target=$1 seconds=$2
scripts/need-packages.sh
if ! command -v afl-fuzz >/dev/null; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq afl++
fi

# One build at a time, whatever number of targets start together.
mkdir -p build-fuzz
flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
(
  flock 9
  cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAVENNA_FUZZ=ON -DTRAVENNA_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$flags" >/dev/null
  cmake --build build-fuzz --target "fuzz_$target" -j"${FUZZ_JOBS:-4}"
) 9>build-fuzz/.lock

root=$PWD
findings="$root/build-fuzz/findings/$target"
rm -rf "$findings"
mkdir -p "$findings/work"
dict=()
[ -f "fuzz/$target/dictionary" ] && dict=(-x "$root/fuzz/$target/dictionary")
export AFL_SKIP_CPUFREQ=1 AFL_NO_UI=1 AFL_NO_AFFINITY=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
export ASAN_OPTIONS="abort_on_error=1:symbolize=0:detect_leaks=1:allocator_may_return_null=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"
export TRAVENNA_HOME="$findings/home"
# The targets that read files write each input into a folder of the process's own under $TMPDIR:
# in memory where the machine has it (the files are written at every run of an input).
[ -w /dev/shm ] && export TMPDIR=/dev/shm
# -t: an input that takes longer than 5 s is a hang, kept like a crash.
# Run inside a folder of its own: project SQL may name files (ATTACH), and they land there.
(cd "$findings/work" && afl-fuzz -i "$root/fuzz/$target/seeds" -o "$findings" -V "$seconds" -t 5000 "${dict[@]}" \
  -- "$root/build-fuzz/fuzz/fuzz_$target") >"$findings/afl.log" 2>&1 || { tail -20 "$findings/afl.log"; exit 1; }

stats="$findings/default/fuzzer_stats"
grep -E "^(run_time|execs_done|execs_per_sec|corpus_count|edges_found|bitmap_cvg|saved_crashes|saved_hangs|stability) " "$stats"
failed=0
mkdir -p "fuzz/$target/failures"
for f in "$findings"/default/crashes/id:* "$findings"/default/hangs/id:*; do
  [ -e "$f" ] || continue
  kind=crash
  [[ $f == */hangs/* ]] && kind=hang
  cp "$f" "fuzz/$target/failures/$kind-$(sha1sum "$f" | cut -c1-12)"
  failed=1
done
if ((failed)); then
  echo "fuzz $target: failures copied into fuzz/$target/failures/ (replay: the fuzz_replay_$target test)" >&2
  exit 1
fi
echo "fuzz $target: no failure in ${seconds} s"
