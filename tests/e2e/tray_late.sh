#!/usr/bin/env bash
# A notification area that comes up well after the widget has settled gets the
# widget's icon, and so does one that is killed and started again (a panel
# restart). Without a notification area the widget says nothing.
source "$(dirname "$0")/lib.sh"

start_virtual_display
started=$(date +%s%N)
start_widget "$1"

# The window sized to its drive lines: the load sequence has run to its end,
# whose last step registers the icon, with no notification area on the desktop.
laid_out() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  [ "$WIDTH" != 179 ] || [ "$HEIGHT" != 128 ]
}
wait_until 20 laid_out || fail "the drive lines were not laid out"
# Then the widget idles without a tray for twice as long as its start took
# (at least 2 s), so the tray comes up long after the widget looked for one.
took_ms=$((($(date +%s%N) - started) / 1000000))
idle_ms=$((took_ms * 2 > 2000 ? took_ms * 2 : 2000))
sleep "$((idle_ms / 1000)).$(printf '%03d' $((idle_ms % 1000)))"
[ ! -s "$WIDGET_LOG" ] || fail "the widget spoke without a notification area"

start_tray
wait_until 20 tray_icon || fail "no icon in a notification area that came up ${idle_ms} ms after the widget had settled"

# The panel restarts: its tray goes away with the icon and comes back empty;
# the widget docks its icon again.
kill "$TRAY_PID"
wait_until 20 bash -c '! xdotool search --classname "^panel$"' || fail "the notification area did not go away"
start_tray
wait_until 20 tray_icon || fail "no icon in the notification area after the panel restarted"

kill -0 "$WIDGET_PID" || fail "the widget ended"
[ ! -s "$WIDGET_LOG" ] || fail "the widget spoke"
stop_widget TERM
echo "tray late: passed"
