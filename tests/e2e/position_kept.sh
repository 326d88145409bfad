#!/usr/bin/env bash
# A start, no move and a close saves the position exactly as it was stored, at
# 96 and at 192 dpi (the desktop's Xft.dpi), also where the stored twips are no
# whole number of pixels.
source "$(dirname "$0")/lib.sh"

XVFB_SCREEN=2560x1600x24 start_virtual_display
# The server forgets its resources when its last client goes: one stays connected.
xprop -root -spy RESOURCE_MANAGER >"$PROGRAM_FOLDER/resources" 2>&1 &
EXTRA_PIDS+=($!)
wait_until 10 test -s "$PROGRAM_FOLDER/resources" || fail "xprop did not connect to the display"
mkdir -p "$(dirname "$SETTINGS_FILE")"

for dpi in 96 192; do
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:$(printf '\t')$dpi"
  wait_until 10 grep -q "Xft.dpi:.*$dpi" "$PROGRAM_FOLDER/resources" || fail "the display did not take Xft.dpi $dpi"
  for place in "12000 9000" "6001 3007"; do
    read -r left top <<<"$place"
    printf '[Spacewarden]\r\nLeft=%s\r\nTop=%s\r\n' "$left" "$top" >"$SETTINGS_FILE"
    start_widget "$1"
    # The whole load has run once the icon's step is done: the lines are laid out.
    wait_until 10 bash -c "[ \"\$(xdotool getwindowgeometry --shell $WIDGET_WINDOW | sed -n 's/^WIDTH=//p')\" != 0 ]"
    stop_widget TERM
    [ "$(settings_value Left) $(settings_value Top)" = "$left $top" ] ||
      fail "at $dpi dpi Left=$left Top=$top was saved as Left=$(settings_value Left) Top=$(settings_value Top)"
  done
done
echo "position kept: passed"
