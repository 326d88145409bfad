#!/usr/bin/env bash
# The panel follows the screens while it runs: a screen that gets smaller, a
# second monitor that comes and goes, a monitor too narrow for the widest line.
# After each the window lies wholly on a screen, its lines laid out for the new
# width. The screens are the X server's RandR monitors, which Qt reads as its
# screens; the virtual display has one fixed mode, so a change of resolution is
# the output's monitor taking another size (as after a mode change). The changes
# are made once as the widget reads them and once while it is held, which hands
# them to it in one burst.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=1920x1080x24 start_virtual_display
# The server forgets its monitors when its last client goes: one stays connected.
xprop -root -spy _NET_SUPPORTED >/dev/null 2>&1 &
EXTRA_PIDS+=($!)

# monitor NAME WIDTH HEIGHT X Y [OUTPUT]: sets a monitor (0.26 mm a pixel),
# in place of one of the same name.
monitor() {
  xrandr --listmonitors | grep -q " $1 " && xrandr --delmonitor "$1" >/dev/null
  xrandr --setmonitor "$1" "$2/$(($2 * 26 / 100))x$3/$(($3 * 26 / 100))+$4+$5" "${6:-none}" >/dev/null
}

# Stored far right and low: the load brings the window into the bottom-right corner.
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Spacewarden]\r\nLeft=28000\r\nTop=15500\r\n' >"$SETTINGS_FILE"
start_widget "$1"

geometry() { eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"; }
# in_corner RIGHT BOTTOM: the window's bottom-right corner is there.
in_corner() {
  geometry
  [ $((X + WIDTH)) -eq "$1" ] && [ $((Y + HEIGHT)) -eq "$2" ]
}
expect_corner() {
  wait_until 10 in_corner "$1" "$2" || { geometry; fail "$3: the window is at $X,$Y size ${WIDTH}x$HEIGHT, not ending at $1,$2"; }
}

expect_corner 1920 1080 "the load"
geometry
whole_width=$WIDTH

monitor main 1024 768 0 0 screen
expect_corner 1024 768 "the screen became 1024x768"

# A second monitor right of the first; the window is put onto it, and the
# monitor goes: the window comes back onto the first by the least move.
monitor right 896 768 1024 0
xdotool windowmove "$WIDGET_WINDOW" 1300 200
wait_until 10 at 1300 200 || fail "the window did not go onto the second monitor"
xrandr --delmonitor right
geometry
wait_until 10 in_corner 1024 $((200 + HEIGHT)) || { geometry; fail "the second monitor went: the window stays at $X,$Y"; }

# A monitor narrower than the widest line: its mount point is shortened until
# the window fits; wider again, the line is whole again.
narrow=$((whole_width - 4))
monitor main "$narrow" 768 0 0 screen
narrowed() { geometry; [ "$WIDTH" -le "$narrow" ] && [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$narrow" ]; }
wait_until 10 narrowed || { geometry; fail "on a monitor $narrow wide the window is ${WIDTH} wide at $X"; }
monitor main 1024 768 0 0 screen
whole() { geometry; [ "$WIDTH" -eq "$whole_width" ]; }
wait_until 10 whole || { geometry; fail "on a wide monitor again the window is $WIDTH wide, not its whole lines' width $whole_width"; }

# The same changes made while the widget is held (stopped) reach it as one
# burst, as they do a widget that is busy: Qt then sees the monitor take another
# size in place rather than go and come, and a second monitor that came and went
# not at all. The widget follows all the same.
held() {
  kill -STOP "$WIDGET_PID"
  "$@"
  kill -CONT "$WIDGET_PID"
}
held monitor main "$narrow" 768 0 0 screen
wait_until 10 narrowed || { geometry; fail "held, on a monitor $narrow wide the window is ${WIDTH} wide at $X"; }
held monitor main 1024 768 0 0 screen
wait_until 10 whole || { geometry; fail "held, on a wide monitor again the window is $WIDTH wide, not $whole_width"; }
came_and_went() {
  monitor right 896 768 1024 0
  xdotool windowmove "$WIDGET_WINDOW" 1300 200
  xrandr --delmonitor right
}
held came_and_went
wait_until 10 in_corner 1024 $((200 + HEIGHT)) || { geometry; fail "held, a second monitor came and went: the window stays at $X,$Y"; }

kill -0 "$WIDGET_PID" || fail "the widget ended"
stop_widget TERM
echo "screen changes: passed"
