#!/usr/bin/env bash
# Builds the widget and starts it. Without a display it starts a virtual one,
# writes a screenshot after start-up and says where; Ctrl-C ends the widget,
# which saves its settings as on any close. The widget counts as running once
# its window "Spacewarden" is mapped and its process lives; a widget that ends
# before that makes this script end with its status, after its own error.
# SW_RUN_BINARY names a widget built already (the tests' own build).
set -euo pipefail
cd "$(dirname "$0")/.."

binary=${SW_RUN_BINARY:-}
if [ -z "$binary" ]; then
  ./scripts/install-deps.sh
  # Only the program: no tests, no benchmarks, so nothing else needs installing.
  cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
  cmake --build build/run --target spacewarden -j "$(nproc)"
  binary=$PWD/build/run/app/spacewarden
fi

# A Wayland session without X11 has no window to look for: the widget runs here.
if [ -z "${DISPLAY:-}" ] && [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$binary"
fi

virtual=
if [ -z "${DISPLAY:-}" ]; then
  source scripts/virtual_display.sh
  start_virtual_display
  virtual=yes
fi
widget=
# Ctrl-C reaches the widget too, which then closes in order and saves its settings.
trap '[ -n "$widget" ] && { kill "$widget" 2>/dev/null; wait "$widget" 2>/dev/null; }; [ -n "$virtual" ] && stop_virtual_display' EXIT
"$binary" &
widget=$!

# The widget's own window, by its exact name and the widget's process (not Qt's
# 1x1 helper window, which is never mapped); the wait ends when the widget does.
mapped=
for _ in $(seq 100); do
  if ! kill -0 "$widget" 2>/dev/null; then break; fi
  if xdotool search --onlyvisible --pid "$widget" --name '^Spacewarden$' >/dev/null 2>&1; then
    mapped=yes
    break
  fi
  sleep 0.2
done
if [ -z "$mapped" ] || ! kill -0 "$widget" 2>/dev/null; then
  status=0
  if kill -0 "$widget" 2>/dev/null; then
    echo "The widget started but showed no window within 20 s on display $DISPLAY." >&2
    kill "$widget"
    status=1
  fi
  wait "$widget" || status=$?
  widget=
  [ "$status" -ne 0 ] || status=1
  echo "The widget is not running (status $status)." >&2
  exit "$status"
fi

echo "The widget runs on display $DISPLAY (process $widget)."
if [ -n "$virtual" ]; then
  screenshot=$PWD/build/spacewarden-screenshot.png
  mkdir -p build
  sleep 1  # the lines' first paint
  import -display "$DISPLAY" -window root "$screenshot"
  echo "No display found: the widget runs on the virtual display $DISPLAY."
  echo "Screenshot after start-up: $screenshot"
fi
echo "Press Ctrl-C to end the widget."
status=0
wait "$widget" || status=$?
widget=
exit "$status"
