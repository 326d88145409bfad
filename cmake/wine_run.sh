#!/usr/bin/env bash
# Usage: wine_run.sh PREFIX PROGRAM [ARGUMENTS...]
# Runs a Windows program of the cross build under Wine, headless and quiet, in
# the Wine prefix PREFIX inside the build tree (made on first use, as a
# Japanese system: wine_prefix.sh). A test run keeps one server for the
# prefix running (wine_server.sh); without it Wine starts one for the program.
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh" "$1"
shift
unset DISPLAY WAYLAND_DISPLAY
exec "${sw_wine[@]}" "$@"
