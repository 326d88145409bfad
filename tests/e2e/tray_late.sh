#!/usr/bin/env bash
# A notification area that comes up well after the widget has settled gets the
# widget's icon, and so does one that is killed and started again (a panel
# restart). Without a notification area the widget says nothing.
source "$(dirname "$0")/lib.sh"

start_virtual_display
# The desktop's dpi, set as desktops set it (Xft.dpi among the X resources), and
# not 96, so that a size true only at 96 dpi cannot pass. The server forgets its
# resources when its last client goes: a client stays connected for the test.
readonly DPI=120
xprop -root -spy RESOURCE_MANAGER >"$PROGRAM_FOLDER/resources" 2>&1 &
EXTRA_PIDS+=($!)
wait_until 10 test -s "$PROGRAM_FOLDER/resources" || fail "xprop did not connect to the display"
xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$DPI"
wait_until 10 grep -q "Xft.dpi" "$PROGRAM_FOLDER/resources" || fail "the display did not take Xft.dpi"

# design_pixels TWIPS: a size in twips in whole pixels at DPI, rounded as the
# widget rounds (1440/DPI twips a pixel, halves to even).
design_pixels() {
  local whole=$(($1 * DPI / 1440)) rest=$(($1 * DPI % 1440))
  if ((2 * rest > 1440 || (2 * rest == 1440 && whole % 2 == 1))); then whole=$((whole + 1)); fi
  echo "$whole"
}
# The window's size before its first layout: 2685 x 1920 twips (panel/panel_design.h).
readonly DESIGN_WIDTH=$(design_pixels 2685) DESIGN_HEIGHT=$(design_pixels 1920)

started=$(date +%s%N)
start_widget "$1"

# The window sized to its drive lines: the load sequence has run to its end,
# whose last step registers the icon, with no notification area on the desktop.
laid_out() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  [ "$WIDTH" != "$DESIGN_WIDTH" ] || [ "$HEIGHT" != "$DESIGN_HEIGHT" ]
}
wait_until 20 laid_out || fail "the drive lines were not laid out"
# Then the widget idles without a tray for twice as long as its start took
# (at least 2 s), so the tray comes up long after the widget looked for one.
took_ms=$((($(date +%s%N) - started) / 1000000))
idle_ms=$((took_ms * 2 > 2000 ? took_ms * 2 : 2000))
sleep "$((idle_ms / 1000)).$(printf '%03d' $((idle_ms % 1000)))"
[ -z "$(widget_said)" ] || fail "the widget spoke without a notification area"

start_tray
wait_until 20 tray_icon || fail "no icon in a notification area that came up ${idle_ms} ms after the widget had settled"

# The panel restarts: its tray goes away with the icon and comes back empty;
# the widget docks its icon again.
kill "$TRAY_PID"
wait_until 20 bash -c '! xdotool search --classname "^panel$"' || fail "the notification area did not go away"
start_tray
wait_until 20 tray_icon || fail "no icon in the notification area after the panel restarted"

kill -0 "$WIDGET_PID" || fail "the widget ended"
[ -z "$(widget_said)" ] || fail "the widget spoke"
stop_widget TERM
echo "tray late: passed"
