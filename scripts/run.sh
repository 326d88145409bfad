#!/usr/bin/env bash
# Builds the widget and starts it. Without a display it starts a virtual one,
# writes a screenshot after start-up and says where; Ctrl-C ends the widget,
# which saves its settings as on any close.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

cmake --preset release >/dev/null
cmake --build --preset release --target spacewarden -j "$(nproc)"
binary=$PWD/build/release/app/spacewarden

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

source scripts/virtual_display.sh
start_virtual_display
widget=
# Ctrl-C reaches the widget too, which then closes in order and saves its settings.
trap '[ -n "$widget" ] && { kill "$widget" 2>/dev/null; wait "$widget" 2>/dev/null; }; stop_virtual_display' EXIT
"$binary" &
widget=$!
for _ in $(seq 50); do
  xdotool search --name '^Spacewarden$' >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
screenshot=$PWD/build/release/spacewarden-screenshot.png
import -display "$DISPLAY" -window root "$screenshot"
echo "No display found: the widget runs on the virtual display $DISPLAY."
echo "Screenshot after start-up: $screenshot"
echo "Press Ctrl-C to end the widget."
wait "$widget" || true
widget=
