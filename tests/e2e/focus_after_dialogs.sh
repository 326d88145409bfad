#!/usr/bin/env bash
# The keyboard's focus comes back to the panel when a dialog opened from it
# closes, under a real window manager (openbox): the About box closed by Esc or
# by the window manager (Alt+F4), the options dialog closed by Esc.
source "$(dirname "$0")/lib.sh"

command -v openbox >/dev/null || skip "no openbox"
command -v xprop >/dev/null || skip "no xprop"

start_virtual_display
start_window_manager "$PROGRAM_FOLDER/openbox.log" || fail "no window manager"
start_widget "$1"

focused_on() { [ "$(xdotool getwindowfocus)" = "$1" ]; }
shown() { xdotool search --onlyvisible --name "^$1\$" | head -n 1; }

# open_dialog KEY TITLE: the menu's entry of access key KEY opens the dialog
# TITLE, which takes the focus.
open_dialog() {
  click_panel 3
  wait_until 10 menu_open || fail "a right click on the panel opened no menu"
  xdotool key "$1"
  wait_until 10 shown "$2" || fail "the menu's $1 opened no $2"
  local dialog
  dialog=$(shown "$2")
  wait_until 10 focused_on "$dialog" || fail "$2 did not take the focus"
}

for close in Escape alt+F4; do
  open_dialog a バージョン情報
  xdotool key "$close"
  wait_until 10 focused_on "$WIDGET_WINDOW" ||
    fail "after the About box closed by $close the focus is on $(xdotool getwindowfocus), not the panel"
done
open_dialog o オプション
xdotool key Escape
wait_until 10 focused_on "$WIDGET_WINDOW" ||
  fail "after the options dialog closed the focus is on $(xdotool getwindowfocus), not the panel"

stop_widget TERM
echo "focus after dialogs: passed"
