#!/usr/bin/env bash
# Draws the README's pictures of the low-space warnings again: builds the dev
# preset and runs, each on a virtual display of its own over fixed drives, the
# end-to-end test of the warnings (tests/e2e/low_space_warnings.sh), which puts
# the window with the low line above the window with the critical one into
# docs/low-space.png, and the test of the notice's actions
# (tests/e2e/notice_actions.sh), which writes the graph window a click on a
# drive's notice opens, over a week of kept history, into docs/graph.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
SW_LOW_SPACE_SCREENSHOT=$PWD/docs/low-space.png SW_GRAPH_SCREENSHOT=$PWD/docs/graph.png \
  ctest --preset dev -R '^e2e\.(low_space_warnings|notice_actions)$'
echo "The pictures: docs/low-space.png, docs/graph.png"
