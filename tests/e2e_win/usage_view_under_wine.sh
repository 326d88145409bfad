#!/usr/bin/env bash
# The usage view under Wine: the menu opened on drive D:'s line has 使用状況(U),
# whose access key opens the window "使用状況 – D", which lists the drive's
# entries biggest first once its scan is done: the 40 MB file "contents", then
# the empty folder "Documents".
source "$(dirname "$0")/lib.sh"

start_widget
read -r x y width height < <(driver line-rect 1 | tr -d '\r') || fail "no second line"
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click on D:'s line opened no menu"
xdotool key u

lists_drive() {
  [ "$(driver usage | tr -d '\r')" = "$(printf '%s\n' '使用状況 – D' contents Documents)" ]
}
wait_until 60 lists_drive || fail "the usage view does not list D:'s entries: $(driver usage | tr -d '\r')"

driver close >/dev/null
expect_clean_exit "WM_CLOSE with the usage view open"
echo "usage view under wine: passed"
