#!/usr/bin/env bash
# A second start under Wine brings the first widget up whatever that one is
# doing: also while its context menu or a chooser of the options dialog runs a
# loop of its own (TrackPopupMenuEx, ChooseColorW or ChooseFontW), which
# dispatches the messages of windows and drops those of threads. The panel is
# hidden from outside first, so that only the second start's request can show
# it again; the second start ends with status 0 and the first runs on.
source "$(dirname "$0")/lib.sh"

start_widget
read -r x y width height < <(driver rect | tr -d '\r')

# second_start_brings_up WHAT: hides the panel, starts the widget again and
# expects the panel back.
second_start_brings_up() {
  driver hide >/dev/null || fail "$1: the panel could not be hidden"
  timeout 60 "${sw_wine[@]}" "$WIDGET" >>"$WIDGET_LOG" 2>&1 || fail "$1: the second start ended with status $?"
  driver wait-panel 10 >/dev/null || fail "$1: the second start did not bring the panel up"
}

xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click opened no menu"
second_start_brings_up "with the menu open"
driver wait-menu 0 >/dev/null || fail "the menu went when the panel came up"
# A click beside the menu closes it.
xdotool mousemove $((x + width / 2)) $((y + height + 200)) click 1
menu_closed() { ! driver wait-menu 0; }
wait_until 10 menu_closed || fail "a click beside the menu did not close it"

# オプション(&O), then the first row's "..." opens its chooser.
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click opened no menu"
xdotool key o
driver wait-options 10 >/dev/null || fail "オプション(&O) opened no options dialog"
driver choose >/dev/null || fail "the options dialog's button could not be clicked"
driver wait-chooser 10 >/dev/null || fail "the first row's button opened no chooser"
second_start_brings_up "with a chooser open"
driver wait-chooser 0 >/dev/null || fail "the chooser went when the panel came up"
xdotool key Escape
xdotool key Escape

driver close >/dev/null
expect_clean_exit "WM_CLOSE after the second starts"
echo "PASS"
