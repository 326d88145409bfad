#!/usr/bin/env bash
# Draws the README's picture of the usage view again: builds the dev preset and
# runs the end-to-end test of the usage view (tests/e2e/usage_view.sh) on a
# virtual display of its own, over fixed drives; the test puts the view of
# /mnt/b as it checked it into docs/usage.png.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)"
SW_USAGE_SCREENSHOT=$PWD/docs/usage.png ctest --preset dev -R '^e2e\.usage_view$'
echo "The picture: docs/usage.png"
