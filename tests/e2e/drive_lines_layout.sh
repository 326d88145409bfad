#!/usr/bin/env bash
# The real widget lists this machine's drives; a screenshot shows its window
# exactly as large as the layout of the lines it holds.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"
sleep 1.5  # the first refresh has laid out; a tick more changes nothing visible

eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
shot=$PROGRAM_FOLDER/screen.png
import -display "$DISPLAY" -window root "$shot"
read -r screen_width screen_height < <(identify -format '%w %h\n' "$shot")
convert "$shot" -depth 8 "rgb:$PROGRAM_FOLDER/screen.rgb"
python3 "$E2E_DIR/check_drive_lines.py" "$PROGRAM_FOLDER/screen.rgb" "$screen_width" "$screen_height" \
  "$X" "$Y" "$WIDTH" "$HEIGHT" || fail "the window does not match the layout of its lines"

stop_widget TERM
echo "drive lines layout: passed"
