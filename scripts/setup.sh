#!/usr/bin/env bash
# Installs whatever the build needs that this Debian 12 machine lacks; with --for-tests,
# also what only the tests need.
set -euo pipefail
packages=(cmake make g++ qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation fonts-dejavu-core)
if [ "${1:-}" = "--for-tests" ]; then
  packages+=(poppler-utils            # printed reports read back from PDF
             clang libclang-rt-14-dev # the fuzz targets: clang and its libFuzzer
             clang-format)            # the format check
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
