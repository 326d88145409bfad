#!/usr/bin/env bash
# The widget under Wine, from its start to its close, as a user meets it: the
# drive lines, the tray icon, the menu and its topmost entry, the screen's
# colours, the close that saves the settings, a second start, the colours of the
# settings on the next start.
source "$(dirname "$0")/lib.sh"

start_widget

# Every line reads the caption of its drive's figures, inside the panel: C: and
# D: alone, the only drives.
letters=$(driver lines | tr -d '\r') || fail "drive lines: $letters"
[ "$letters" = CD ] || fail "lines for drives '$letters', expected C and D"

# A drive that comes (given as winecfg gives one) gets its line within a few
# rounds, sooner than the tenth round that lists the drives all the same, and
# the panel is as it was when it goes again (the frame leaves the slot it no
# longer holds out of sight).
lines_are() { [ "$(driver lines | tr -d '\r')" = "$1" ]; }
rect_is() { [ "$(driver rect | tr -d '\r')" = "$1" ]; }
two_drives=$(driver rect | tr -d '\r')
mkdir "$WORK/e"
mount -t tmpfs -o size=64m tmpfs "$WORK/e"
driver drive E "$WORK/e" || fail "drive E: was not given"
wait_until 6 lines_are CDE || fail "no line for drive E: after it came: $(driver lines | tr -d '\r')"
driver drive E || fail "drive E: was not taken away"
wait_until 6 rect_is "$two_drives" || fail "the panel kept drive E:'s line after it went: $(driver rect | tr -d '\r')"

# The tray icon docks: Wine's tray window sits inside trayer's panel.
tray_has_icon() {
  xwininfo -root -tree | awk '/"panel": \("panel" "trayer"\)/ { inside = 1; next }
    inside && /\("explorer.exe" "explorer.exe"\)/ { found = 1 }
    END { exit !found }'
}
wait_until 20 tray_has_icon || fail "the tray icon did not dock"

read -r x y width height < <(driver rect | tr -d '\r')

# The panel's colours on the screen: the default background 0xFF8080 (blue
# 0xFF, green and red 0x80) over most of it, and the white text drawn on it.
# The panel is drawn on its first paint after it is shown, so the screen is
# read until it shows the colour (or the wait ends); $shot keeps the last read.
shot=$WORK/panel.png
mostly_in() {
  import -window root -crop "${width}x${height}+${x}+${y}" "$shot"
  local share
  share=$(convert "$shot" -fill black +opaque "$1" -fill white -opaque "$1" -format '%[fx:mean]' info:)
  awk -v s="$share" 'BEGIN { exit !(s > 0.5) }'
}
wait_until 10 mostly_in 'rgb(128,128,255)' || fail "the panel's background is not 0xFF8080 on the screen"
light_share=$(convert "$shot" -fx 'r > 0.78 ? 1 : 0' -format '%[fx:mean]' info:)
awk -v s="$light_share" 'BEGIN { exit !(s > 0.05) }' || fail "no text drawn on the panel"

# A right click opens the menu; its access key Z (最前面表示) makes the panel
# topmost and writes Front=1 at once, before any close.
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a right click opened no menu"
xdotool key z
wait_until 10 driver topmost || fail "最前面表示 did not make the panel topmost"
wait_until 10 bash -c "grep -q $'^Front=1\r\$' '$SETTINGS_FILE'" || fail "最前面表示 did not write Front=1"
# Chosen again, it takes the panel out of the topmost group and writes Front=0.
xdotool mousemove $((x + width / 2)) $((y + height / 2)) click 3
driver wait-menu 10 >/dev/null || fail "a second right click opened no menu"
xdotool key z
wait_until 10 driver not-topmost || fail "最前面表示 chosen again left the panel topmost"
wait_until 10 bash -c "grep -q $'^Front=0\r\$' '$SETTINGS_FILE'" || fail "最前面表示 chosen again did not write Front=0"

# WM_CLOSE saves the eight keys and ends the widget with status 0.
driver close >/dev/null
expect_clean_exit "WM_CLOSE"
for key in Top Left Font Fore Back Itar Bold Size; do
  grep -q "^$key=" "$SETTINGS_FILE" || fail "the close did not save $key"
done
# The lines' font draws the Japanese of the captions with glyphs of its own
# (a Japanese system's "ＭＳ ゴシック" is VL Gothic here), not boxes: the font
# saved, or, while none is (no options confirmed yet), the lines' first font.
font=$(setting Font | iconv -f CP932 -t UTF-8)
driver glyphs "${font:-ＭＳ ゴシック}" "ドライブ容量：" || fail "the lines' font lacks Japanese glyphs"

# The next start takes the colours of the settings: a green background.
sed -i "s/^Back=.*\r\$/Back=65280\r/" "$SETTINGS_FILE"
start_widget
wait_until 10 mostly_in 'rgb(0,255,0)' || fail "the background of the settings (0x00FF00) did not reach the lines"

# A second start brings the first up and ends with status 0; the first stays.
timeout 60 "${sw_wine[@]}" "$WIDGET" >>"$WIDGET_LOG" 2>&1 || fail "the second start ended with status $?"
driver wait-panel 1 >/dev/null || fail "the first widget's panel is gone after a second start"
driver close >/dev/null
expect_clean_exit "WM_CLOSE after a second start"
echo "PASS"
