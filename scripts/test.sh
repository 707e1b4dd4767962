#!/usr/bin/env bash
# Sets up, checks the code format, builds and runs every test: once in a normal build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer; then runs each fuzz target
# of the file readers for a few seconds on its seeds (scripts/fuzz.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

bash "$root/scripts/setup.sh" --for-tests
# Unformatted code fails the run before anything is built (bash scripts/format.sh formats).
bash "$root/scripts/format.sh" --check

bash "$root/scripts/build.sh" "$root/build"
(cd "$root/build" && ctest -j "$jobs" --output-on-failure)

bash "$root/scripts/build.sh" "$root/build-sanitize" -DTRELKIN_SANITIZE=ON -DTRELKIN_BENCHMARKS=OFF
# Qt keeps some allocations for the life of the process; leaks are not what this run is for.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-sanitize" && ctest -j "$jobs" --output-on-failure)

# The readers of outside files, fuzzed briefly (clang and libFuzzer, in build-fuzz/).
bash "$root/scripts/fuzz.sh"
