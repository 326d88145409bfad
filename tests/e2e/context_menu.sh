#!/usr/bin/env bash
# The real widget's context menu: a right click on the panel opens it at the
# pointer, a left click does not; its access keys switch always-on-top (written
# to the settings file at once), open the About box and the options dialog, and
# Exit ends the program with status 0.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"

# open_menu: a right click on the panel opens the menu with its top-left corner at the pointer.
open_menu() {
  click_panel 3
  wait_until 5 menu_open || fail "a right click on the panel opened no menu"
  local pointer menu
  pointer=$(xdotool getmouselocation --shell | sed -n 's/^[XY]=//p' | paste -sd' ')
  eval "$(xdotool getwindowgeometry --shell "$(menu_window)")"
  menu="$X $Y"
  [ "$menu" = "$pointer" ] || fail "the menu opened at $menu, not at the pointer ($pointer)"
}

# A left click opens no menu: a left drag right after it still moves the window,
# which proves the click was handled (and a menu would have taken the pointer).
read -r x y < <(position)
click_panel 1
drag 40 32
expect_position $((x + 40)) $((y + 32)) "a left drag after a left click"
menu_open && fail "a left click opened the menu"

open_menu
xdotool key Escape
wait_until 5 menu_closed || fail "Esc did not dismiss the menu"

open_menu
xdotool key z
wait_until 5 bash -c "grep -q '^Front=1' '$SETTINGS_FILE'" || fail "always-on-top did not write Front=1"
open_menu
xdotool key z
wait_until 5 bash -c "grep -q '^Front=0' '$SETTINGS_FILE'" || fail "always-on-top off did not write Front=0"

open_menu
xdotool key a
wait_until 5 xdotool search --onlyvisible --name '^バージョン情報$' || fail "About opened no About box"
open_menu
xdotool key o
wait_until 5 xdotool search --onlyvisible --name '^オプション$' || fail "Options opened no options dialog"

open_menu
xdotool key x
expect_clean_exit "Exit from the menu"
echo "context menu: passed"
