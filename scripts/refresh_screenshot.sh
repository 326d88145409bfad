#!/usr/bin/env bash
# Draws the README's picture of the widget again: builds the dev preset and runs
# the end-to-end test that checks the window against the layout of its lines
# (tests/e2e/drive_lines_layout.sh) on a virtual display of its own, over fixed
# drives; the test cuts the checked window from its screenshot into
# docs/spacewarden.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh test
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
SW_SCREENSHOT=$PWD/docs/spacewarden.png ctest --preset dev -R '^e2e\.drive_lines_layout$'
echo "The picture: docs/spacewarden.png"
