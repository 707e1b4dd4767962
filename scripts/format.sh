#!/usr/bin/env bash
# Formats every C++ source of the program, its tests, benchmarks and tools with
# clang-format (.clang-format). With --check it changes nothing and fails, naming the
# files, when any source is not formatted.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
mapfile -t files < <(find src tests bench tools -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "${1:-}" = "--check" ]; then
  if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/trelkin-format.$$; then
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' /tmp/trelkin-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    rm -f /tmp/trelkin-format.$$
    echo "run: bash scripts/format.sh" >&2
    exit 1
  fi
  rm -f /tmp/trelkin-format.$$
else
  clang-format -i "${files[@]}"
fi
