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

echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
# LeakSanitizer stays on: the tests free what they allocate, and Qt's own
# start-up allocations are still reachable at exit, which it does not report.
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== all tests passed"
