#!/usr/bin/env bash
# Usage: wine_server.sh start|stop PREFIX
# Keeps one Wine server for the prefix running through a test run, so each
# test's program joins it instead of starting Wine afresh (about 3 s each).
# A run that is cut short leaves no server behind for long: it ends on its own
# a while after its last program.
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh" "$2"
unset DISPLAY WAYLAND_DISPLAY
linger_seconds=60

case $1 in
  start)
    # A server still running for the prefix (a build's test discovery) ends
    # shortly after its programs; then this one takes its place.
    for _ in 1 2 3; do
      if "${sw_wineserver[@]}" -p"$linger_seconds" 2>/dev/null; then
        # The prefix's services start with the first program: before the tests.
        "${sw_wine[@]}" cmd /c exit >/dev/null 2>&1
        exit 0
      fi
      "${sw_wineserver[@]}" -w
    done
    echo "no persistent Wine server could be started for $WINEPREFIX" >&2
    exit 1
    ;;
  stop) "${sw_wineserver[@]}" -k 2>/dev/null || true ;;
  *) echo "usage: $0 start|stop PREFIX" >&2; exit 2 ;;
esac
