#!/usr/bin/env bash
# Draws the README's picture of a low and a critical drive line again: builds the
# dev preset and runs the end-to-end test of the low-space warnings
# (tests/e2e/low_space_warnings.sh) on a virtual display of its own, over fixed
# drives; the test puts the window with the low line above the window with the
# critical one into docs/low-space.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
SW_LOW_SPACE_SCREENSHOT=$PWD/docs/low-space.png ctest --preset dev -R '^e2e\.low_space_warnings$'
echo "The picture: docs/low-space.png"
