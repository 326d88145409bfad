#!/usr/bin/env bash
# Draws the README's picture of the week's graph again: builds the dev preset
# and runs the end-to-end test of the notice's actions
# (tests/e2e/notice_actions.sh) on a virtual display of its own, over fixed
# drives, with a week of history kept for /mnt/b; a click on the drive's notice
# opens its graph window, which the test writes to docs/graph.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
SW_GRAPH_SCREENSHOT=$PWD/docs/graph.png ctest --preset dev -R '^e2e\.notice_actions$'
echo "The picture: docs/graph.png"
