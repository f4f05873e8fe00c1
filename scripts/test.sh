#!/usr/bin/env bash
# Installs what is missing, builds everything (benchmarks included, so they
# keep compiling) and runs all tests; then builds again with AddressSanitizer
# and UndefinedBehaviorSanitizer and runs the tests once more. Exits non-zero
# on the first failure.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
jobs=$(nproc)

bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export LC_ALL=C.UTF-8

echo "== build and test (Debug)"
cmake --preset testing
cmake --build --preset testing -j "$jobs"
ctest --preset testing -j "$jobs"

echo "== install: the Debian package of the tested build"
bash scripts/package.sh build/testing

echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
# LeakSanitizer stays on: the tests free what they allocate, and Qt's own
# start-up allocations are still reachable at exit, which it does not report.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzz the records readers for a minute (libFuzzer)"
# Only the harness is built, with clang in its own folder. New inputs go to a
# temporary folder; the checked-in corpus, the crash files and the test
# fixtures are the seeds. A crash stops the script and leaves its input in
# build/fuzz/artifacts/; keep that file in fuzz/crashes/ once the fault is
# fixed, so that every test run replays it.
if command -v clang++ >/dev/null; then
    cmake --preset fuzz
    cmake --build --preset fuzz -j "$jobs"
    fuzz_dir=$(mktemp -d)
    trap 'rm -rf "$fuzz_dir"' EXIT
    mkdir -p build/fuzz/artifacts
    ASAN_OPTIONS=detect_leaks=0 build/fuzz/fuzz/records_fuzzer "$fuzz_dir" fuzz/corpus fuzz/crashes \
        tests/data/records -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 -timeout=10 \
        -artifact_prefix=build/fuzz/artifacts/ -print_final_stats=1
else
    echo "clang++ not found: fuzzing skipped"
fi

echo "== all tests passed"
