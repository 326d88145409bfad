#!/usr/bin/env bash
# Builds everything and runs every test: the core alone without Qt, the core
# cross-built for Windows with its tests under Wine, then the whole program with
# AddressSanitizer and UndefinedBehaviorSanitizer, then the ordinary debug
# build, whose summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)
export CTEST_PARALLEL_LEVEL=$jobs

for preset in core-only windows-cross asan dev; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset"
done
