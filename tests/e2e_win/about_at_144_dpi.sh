#!/usr/bin/env bash
# The About box on a screen of 144 dpi: its picture box is 480 twips, 48 pixels
# there, and the program's icon is drawn at that size, not at 32.
source "$(dirname "$0")/lib.sh"

"${sw_wine[@]}" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1 ||
  fail "the screen's dpi could not be set"
start_widget
read -r x y width height < <(driver rect | tr -d '\r')
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click opened no menu"
xdotool key a
wait_until 10 driver about-icon || fail "バージョン情報 showed no About box with an icon"
read -r side ok_width < <(driver about-icon | tr -d '\r')
# The picture box is 480 twips, as the OK button is 1470: the icon is drawn at
# the scale the box is laid out in (48 pixels at 144 dpi, where OK is 147),
# whatever dpi Wine gives the window (Wine 10 keeps it at 96 after the
# registry's change, and lays the whole box out at that scale).
expected=$(((480 * ok_width + 735) / 1470))
[ "$side" = "${expected}x${expected}" ] ||
  fail "the About box's icon is $side pixels where its OK button is $ok_width, expected ${expected}x${expected}"
driver close >/dev/null
expect_clean_exit "WM_CLOSE"
echo "PASS"
