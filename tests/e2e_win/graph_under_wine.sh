#!/usr/bin/env bash
# The week's graph under Wine: the menu opened on drive D:'s line has
# 空き容量の推移(G), whose access key opens the window "空き容量の推移 – D";
# the widget then closes cleanly with it open.
source "$(dirname "$0")/lib.sh"

start_widget
read -r x y width height < <(driver line-rect 1 | tr -d '\r') || fail "no second line"
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click on D:'s line opened no menu"
xdotool key g

shows_drive() { [ "$(driver graph | tr -d '\r')" = '空き容量の推移 – D' ]; }
wait_until 30 shows_drive || fail "no graph window of D: $(driver graph | tr -d '\r')"

driver close >/dev/null
expect_clean_exit "WM_CLOSE with the graph window open"
echo "graph under wine: passed"
