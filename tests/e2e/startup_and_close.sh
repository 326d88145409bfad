#!/usr/bin/env bash
# The real widget starts in a fresh program folder, creates its settings file,
# shows its lines right at its window's map, and saves its settings when
# SIGTERM asks it to end.
source "$(dirname "$0")/lib.sh"

start_virtual_display
watch_first_frame
start_widget "$1"
expect_first_frame_painted "on X11"

[ "$(cat "$SETTINGS_FILE")" = $'[Spacewarden]\r' ] || fail "first run: the settings file should hold only its section line"
xprop -id "$WIDGET_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window asks for a task button"

stop_widget TERM

for key in Top Left Font Fore Back Itar Bold Size; do
  grep -q "^$key=" "$SETTINGS_FILE" || fail "key $key missing after close"
done
[ "$(settings_value Top)" = 0 ] && [ "$(settings_value Left)" = 0 ] || fail "first run should open at the top-left corner"
echo "startup and close: passed"
