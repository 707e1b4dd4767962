#!/usr/bin/env bash
# Builds the fuzz targets of the file readers (clang, libFuzzer, ASan and UBSan) into
# build-fuzz/ and runs them.
#
#   bash scripts/fuzz.sh                 every target for a few seconds on its seeds (the test command's step)
#   bash scripts/fuzz.sh 600             every target for 600 seconds, as many at once as there are cores
#   bash scripts/fuzz.sh 3600 item_line  one target (or several) for an hour
#
# Inputs found on the long runs are kept in build-fuzz/corpus/<target>/ and used again by
# the next run; an input that breaks a target is written to build-fuzz/artifacts/ and
# replayed with `build-fuzz/bin/<target> <file>`.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

bash "$root/scripts/setup.sh" --for-tests
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Fuzz -DCMAKE_CXX_COMPILER=clang++ -DTRELKIN_FUZZ=ON \
      "${launcher[@]}" >/dev/null
cmake --build "$build" -j "$jobs"

if [ $# -eq 0 ]; then
  (cd "$build" && ctest -j "$jobs" --output-on-failure)
  exit
fi

seconds=$1
shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in "$root"/tests/fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
# Each target in turn on a free core; the run fails when any target found a fault.
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} sh -c '
  if "$0/bin/{}" -max_total_time="$1" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$0/artifacts/{}-" "$0/corpus/{}" "$2/tests/fuzz/corpus/{}" >"$0/{}.log" 2>&1; then
    echo "{}: no fault"
  else
    echo "{}: FAULT, see $0/{}.log and $0/artifacts/"; exit 1
  fi' "$build" "$seconds" "$root"
