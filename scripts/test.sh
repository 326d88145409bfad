#!/usr/bin/env bash
# Builds everything and runs every test: the core alone without Qt, the core
# cross-built for Windows with its tests under Wine, the whole program with
# AddressSanitizer and UndefinedBehaviorSanitizer, the whole program built by
# Clang (its core tests; the clang preset keeps to them), and the debug build
# with every test. Every preset runs even when one before it failed; the run closes with
# one summary of them all (scripts/test_summary.py) and fails when anything in
# it failed.
set -uo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test || exit 1

jobs=$(nproc)
export CTEST_PARALLEL_LEVEL=$jobs

runs=()
for preset in core-only windows-cross asan clang dev; do
  echo "== $preset =="
  results=$PWD/build/$preset/test-results.xml
  rm -f "$results"
  if ! cmake --preset "$preset" >/dev/null; then
    step=configure
  elif ! cmake --build --preset "$preset" -j "$jobs"; then
    step=build
  else
    step=test
    ctest --preset "$preset" --output-junit "$results"
  fi
  runs+=("$preset" "$step" "$results")
done
python3 scripts/test_summary.py "${runs[@]}"
