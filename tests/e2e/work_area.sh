#!/usr/bin/env bash
# The panel keeps to the available area: the screen less a dock that reserves
# space (trayer, a dock window with a strut, under openbox, which turns the
# struts into the desktop's work area). At the load, while dragging and after
# the dock moves, the window stays wholly off the dock, and it is saved where
# it stands.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || skip "no openbox"

start_virtual_display
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
start_window_manager "$PROGRAM_FOLDER/openbox.log" --sm-disable || fail "no window manager"

readonly DOCK=60
# start_dock EDGE: a dock DOCK pixels high along that edge, reserving its space;
# the work area shows it.
start_dock() {
  trayer --edge "$1" --widthtype percent --width 100 --heighttype pixel --height "$DOCK" \
    --SetDockType true --SetPartialStrut true >/dev/null 2>&1 &
  DOCK_PID=$!
  EXTRA_PIDS+=("$DOCK_PID")
  local expected
  if [ "$1" = top ]; then expected="0, $DOCK, $screen_width, $((screen_height - DOCK))"; else expected="0, 0, $screen_width, $((screen_height - DOCK))"; fi
  wait_until 20 bash -c "xprop -root _NET_WORKAREA | grep -q '= $expected'" || fail "the work area did not become $expected: $(xprop -root _NET_WORKAREA)"
}
geometry() { eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"; }
bottom_at() { geometry; [ $((Y + HEIGHT)) -eq "$1" ]; }

start_dock bottom
# Stored far below: the load brings the window onto the work area, not under the dock.
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Spacewarden]\r\nLeft=1500\r\nTop=30000\r\n' >"$SETTINGS_FILE"
start_widget "$1"
wait_until 10 bottom_at $((screen_height - DOCK)) || { geometry; fail "the load left the window at $X,$Y ${WIDTH}x$HEIGHT, not above the dock"; }

drag 0 300
wait_until 5 bottom_at $((screen_height - DOCK)) || { geometry; fail "a drag took the window under the dock: $X,$Y"; }
drag 0 -2000 8
expect_position 100 0 "a drag past the top"

# The dock moves to the top edge: the window comes out from under it.
kill "$DOCK_PID"
start_dock top
expect_position 100 "$DOCK" "the dock came to the top"

stop_widget TERM
[ "$(settings_value Top)" = $((DOCK * 15)) ] || fail "saved Top=$(settings_value Top), not $((DOCK * 15))"
[ "$(settings_value Left)" = 1500 ] || fail "saved Left=$(settings_value Left), not 1500"
echo "work area: passed"
