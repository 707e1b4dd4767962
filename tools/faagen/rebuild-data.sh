#!/usr/bin/env bash
# Rebuilds every shipped data file in data/ from the reference data (../shared/data),
# through our own FAA-format writer and reductions.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target faagen -j "$(nproc 2>/dev/null || echo 2)"
"$build/bin/faagen" --ship "$root/data"
