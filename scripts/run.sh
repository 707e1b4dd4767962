#!/usr/bin/env bash
# Sets up, builds and starts the program from its folder in the build tree.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/build.sh" "$root/build"
exec "$root/build/trelkin/trelkin"
