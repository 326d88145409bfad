#!/usr/bin/env bash
# The real widget lists its fixed drives (the root and two more); a screenshot shows its window
# exactly as large as the layout of the lines it holds.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"

# settled_screen: writes the screen to screen.rgb and the window's geometry to
# X, Y, WIDTH and HEIGHT once two screenshots in a row, with the geometry read
# before, between and after them, all agree: the window had laid out its lines
# and the screenshot shows that very layout.
shot=$PROGRAM_FOLDER/screen
settled_screen() {
  local before between after
  before=$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")
  import -display "$DISPLAY" -window root -depth 8 "rgb:$shot.1"
  between=$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")
  import -display "$DISPLAY" -window root -depth 8 "rgb:$shot.2"
  after=$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")
  [ "$before" = "$between" ] && [ "$between" = "$after" ] && cmp -s "$shot.1" "$shot.2" || return 1
  mv "$shot.2" "$shot.rgb"
  eval "$after"
}
wait_until 20 settled_screen || fail "the window and the screen did not settle"
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
python3 "$E2E_DIR/check_drive_lines.py" "$shot.rgb" "$screen_width" "$screen_height" \
  "$X" "$Y" "$WIDTH" "$HEIGHT" 3 || fail "the window does not match the layout of its lines"

# The picture of the README (scripts/refresh_screenshot.sh): the checked window, cut from that screen.
if [ -n "${SW_SCREENSHOT:-}" ]; then
  convert -size "${screen_width}x${screen_height}" -depth 8 "rgb:$shot.rgb" \
    -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage -strip "png:$SW_SCREENSHOT" || fail "the picture was not written"
fi

stop_widget TERM
echo "drive lines layout: passed"
