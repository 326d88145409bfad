#!/usr/bin/env bash
# A double-click on a drive line opens the options dialog, at 96 and at 192 dpi
# (the desktop's Xft.dpi), also in the gap between two lines, which belongs to
# the line above it: at 192 dpi it is several pixels high.
source "$(dirname "$0")/lib.sh"

start_virtual_display
# The server forgets its resources when its last client goes: one stays connected.
xprop -root -spy RESOURCE_MANAGER >"$PROGRAM_FOLDER/resources" 2>&1 &
EXTRA_PIDS+=($!)
wait_until 10 test -s "$PROGRAM_FOLDER/resources" || fail "xprop did not connect to the display"

options_shown() { xdotool search --onlyvisible --name '^オプション$' >/dev/null; }
options_gone() { ! options_shown; }

# double_click_at X Y WHAT: a double-click at window pixel X, Y opens the options dialog.
double_click_at() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat 2 --delay 80 1
  wait_until 5 options_shown || fail "at $dpi dpi a double-click $3 opened no options dialog"
  xdotool key Escape
  wait_until 5 options_gone || fail "Esc did not close the options dialog"
}

for dpi in 96 192; do
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:$(printf '\t')$dpi"
  wait_until 10 grep -q "Xft.dpi:.*$dpi" "$PROGRAM_FOLDER/resources" || fail "the display did not take Xft.dpi $dpi"
  start_widget "$1"
  wait_until 10 bash -c "[ \"\$(xdotool getwindowgeometry --shell $WIDGET_WINDOW | sed -n 's/^WIDTH=//p')\" != 0 ]"
  # Three lines (the root and two fixed drives) of height h twips stand 1.2 h
  # apart from 60 twips below the window's top, which ends 67 twips below the
  # last step: the first line's gap is 60 + h to 60 + 1.2 h.
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  read -r line_middle gap_middle < <(awk -v height="$HEIGHT" -v dpi="$dpi" 'BEGIN {
    tpp = 1440 / dpi; h = (height * tpp - 67) / 3.6
    printf "%d %d\n", (60 + h / 2) / tpp, (60 + 1.1 * h) / tpp }')
  double_click_at 20 "$line_middle" "on the first line"
  double_click_at 20 "$gap_middle" "in the gap below the first line"
  stop_widget TERM
done
echo "double click: passed"
