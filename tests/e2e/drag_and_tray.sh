#!/usr/bin/env bash
# The real widget is dragged with the left button and stays on the screen; a
# notification area that comes up after the widget gets its icon; a left click on
# the icon raises the window, a right click opens the context menu, and its Exit
# ends the program with status 0 once the close sequence has saved the position.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)

xprop -id "$WIDGET_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the window asks for a task button"

in_bottom_right_corner() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  [ $((X + WIDTH)) -eq "$screen_width" ] && [ $((Y + HEIGHT)) -eq "$screen_height" ]
}

drag 200 120
expect_position 200 120 "a left drag"
drag -2000 -2000 8
expect_position 0 0 "a drag past the top-left corner"
drag 5000 5000 8
wait_until 5 in_bottom_right_corner || fail "a drag past the bottom-right corner left the window at $(position)"
read -r corner_x corner_y < <(position)
drag -400 -300
final_x=$((corner_x - 400)) final_y=$((corner_y - 300))
expect_position "$final_x" "$final_y" "a drag back from the corner"

# The notification area comes up after the widget, at the top right; the widget's icon joins it.
start_tray
wait_until 20 tray_icon || fail "no icon in a notification area that came up after the widget"
read -r icon_id size offset < <(tray_icon)
icon_w=${size%%x*} icon_h=${size#*x} icon_h=${icon_h%%+*}
offset=${offset#+} icon_x=${offset%%+*} icon_y=${offset#*+}
icon_cx=$((icon_x + icon_w / 2)) icon_cy=$((icon_y + icon_h / 2))

# The panel came up above the widget; a left click on the icon raises the widget.
panel_id=$(printf '0x%x' "$(tray_panel)")
widget_id=$(printf '0x%x' "$WIDGET_WINDOW")
higher "$panel_id" "$widget_id" || fail "the panel should have come up above the widget"
xdotool mousemove "$icon_cx" "$icon_cy" click 1
wait_until 5 higher "$widget_id" "$panel_id" || fail "a left click on the icon did not raise the window"

# An open menu is a window of the program's besides the widget and the icon.
menu_open() { [ -n "$(menus_beside_icon "$icon_id")" ]; }
menu_gone() { ! menu_open; }
menu_open && fail "a menu is open before the Menu key"

# The Menu key, with the focus the click on the icon gave the panel, opens the
# menu at the panel's top left corner, not at the pointer beside the tray.
xdotool key Menu
wait_until 5 menu_open || fail "the Menu key after a click on the icon opened no menu"
eval "$(xdotool getwindowgeometry --shell "$(menus_beside_icon "$icon_id")")"
[ "$X $Y" = "$(position)" ] || fail "the Menu key opened the menu at $X $Y, not at the panel ($(position))"
xdotool key Escape
wait_until 5 menu_gone || fail "Esc did not dismiss the menu the Menu key opened"

# A right click on the icon opens the menu.
xdotool mousemove "$icon_cx" "$icon_cy" click 3
wait_until 5 menu_open || fail "a right click on the icon opened no menu"

# Its Exit entry (access key X) ends the program.
xdotool key x
expect_clean_exit "Exit from the menu"

# The close sequence saved the position in twips (15 per pixel at 96 dots per inch).
[ "$(settings_value Left)" = $((final_x * 15)) ] && [ "$(settings_value Top)" = $((final_y * 15)) ] ||
  fail "saved Left=$(settings_value Left) Top=$(settings_value Top), expected $((final_x * 15)) and $((final_y * 15))"
echo "drag and tray: passed"
