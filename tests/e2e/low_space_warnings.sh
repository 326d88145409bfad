#!/usr/bin/env bash
# The low-space warnings of the real widget over fixed drives: the test fills the
# 700 MB drive /mnt/b step by step; its line is drawn on the low band when low
# and on the critical band when critical, and exactly one notification reaches a
# real notification daemon (dunst, on a private session bus) with the drive's
# figures and the actions "examine" (調べる), "open", "snooze" and "quiet",
# urgent; filling by less than a point more sends nothing further; crossing
# again replaces the notice. The tray icon (in trayer) carries the badge of the
# worst level.
source "$(dirname "$0")/notification_daemon.bash"
on_private_bus "$0" "$@"
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_tray
start_notification_daemon

# Inside the fixed drives, beside the widget: fills (or frees) /mnt/b until the
# free space named in the program folder's file "fill" is left, then says "filled".
cat >"$PROGRAM_FOLDER/filling.sh" <<'INSIDE'
folder=$(dirname "$0")
widget=$$
(
  while kill -0 "$widget" 2>/dev/null; do
    if [ -f "$folder/fill" ]; then
      target=$(cat "$folder/fill")
      rm "$folder/fill"
      read -r available block < <(stat -f -c '%a %S' /mnt/b)
      more=$((available * block - target))
      if [ "$more" -ge 0 ]; then
        head -c "$more" /dev/zero >>/mnt/b/filler
      else
        truncate -s "$more" /mnt/b/filler
      fi
      touch "$folder/filled"
    fi
    sleep 0.1
  done
) &
exec "$folder/spacewarden"
INSIDE
start_widget "$1" "$PROGRAM_FOLDER/filling.sh"

# fill_to MEGABYTES: /mnt/b is filled or freed until that much is free.
fill_to() {
  echo $(($1 * 1048576)) >"$PROGRAM_FOLDER/fill.new"
  mv "$PROGRAM_FOLDER/fill.new" "$PROGRAM_FOLDER/fill"
  wait_until 20 test -f "$PROGRAM_FOLDER/filled" || fail "/mnt/b was not filled to $1 MB free"
  rm "$PROGRAM_FOLDER/filled"
}

# window_shot FILE: the window as raw RGB, its size in WIDTH and HEIGHT.
window_shot() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  import -display "$DISPLAY" -window "$WIDGET_WINDOW" -depth 8 "rgb:$1"
}

# level_shown: the warning band the window shows: normal, low or critical.
level_shown() {
  window_shot "$PROGRAM_FOLDER/window.rgb"
  python3 "$E2E_DIR/line_level.py" "$PROGRAM_FOLDER/window.rgb"
}
shows() { [ "$(level_shown)" = "$1" ]; }
# icon_shows LEVEL: the tray icon's badge is that of LEVEL (none for normal).
icon_shows() {
  local icon
  read -r icon _ < <(tray_icon) || return 1
  import -display "$DISPLAY" -window "$icon" -depth 8 "rgb:$PROGRAM_FOLDER/icon.rgb" 2>/dev/null &&
    [ "$(python3 "$E2E_DIR/line_level.py" "$PROGRAM_FOLDER/icon.rgb")" = "$1" ]
}

wait_until 20 window_shot "$PROGRAM_FOLDER/window.rgb" || fail "no screenshot of the window"
shows normal || fail "a line is coloured with every drive well filled"
wait_until 20 icon_shows normal || fail "the tray icon has a badge with every drive well filled"

fill_to 60
wait_until 20 shows low || fail "the line of /mnt/b with 60 MB of 700 MB free was not drawn on the low band"
wait_until 20 icon_shows low || fail "the tray icon has no low badge with /mnt/b low"
window_shot "$PROGRAM_FOLDER/low.rgb"
low_size=${WIDTH}x$HEIGHT
[ "$(dunstctl count displayed)" -eq 0 ] && [ "$(dunstctl count history)" -eq 0 ] ||
  fail "a low drive was notified of"

fill_to 28
wait_until 20 shows critical || fail "the line of /mnt/b with 28 MB free was not drawn on the critical band"
wait_until 20 icon_shows critical || fail "the tray icon has no critical badge with /mnt/b critical"
window_shot "$PROGRAM_FOLDER/critical.rgb"
critical_size=${WIDTH}x$HEIGHT
wait_until 20 test "$(dunstctl count displayed)" -ge 1 || fail "no notification reached the daemon"

# Less than a point further: the line's figure changes, no notification comes.
fill_to 24
before=$(md5sum <"$PROGRAM_FOLDER/critical.rgb")
changed() { window_shot "$PROGRAM_FOLDER/now.rgb" && [ "$(md5sum <"$PROGRAM_FOLDER/now.rgb")" != "$before" ]; }
wait_until 20 changed || fail "the line did not show the new figure"
[ "$(grep -c 'member=Notify' "$PROGRAM_FOLDER/notify.log")" -eq 1 ] || fail "more than one notification was sent"

# Back to low and critical again: the drive's second notice takes the place of
# its first, with the new figures, instead of stacking beside it.
fill_to 60
wait_until 20 shows low || fail "the line of /mnt/b with 60 MB free again was not drawn on the low band"
fill_to 24
two_sent() { [ "$(notices_sent)" -ge 2 ]; }
wait_until 20 two_sent || fail "crossing into critical again sent no notification"
[ "$(dunstctl count displayed)" -eq 1 ] || fail "$(dunstctl count displayed) notices shown for one drive, not one"
mapfile -t replaces < <(grep -o 'uint32 [0-9]*' "$PROGRAM_FOLDER/notify.log")
[ "${replaces[0]}" = "uint32 0" ] && [ "${replaces[1]}" != "uint32 0" ] ||
  fail "the second notice does not replace the first: ${replaces[*]}"
# A critical notice is urgent (stays until dismissed) and never expires.
[ "$(grep -c 'byte 2' "$PROGRAM_FOLDER/notify.log")" -eq 2 ] || fail "a critical notice is not urgent"
[ "$(grep -cE '^ *int32 0$' "$PROGRAM_FOLDER/notify.log")" -eq 2 ] || fail "a critical notice expires"

dunstctl close-all
wait_until 10 test "$(dunstctl count history)" -ge 1 || fail "the notification did not move into the history"
[ "$(dunstctl count history)" -eq 1 ] || fail "$(dunstctl count history) notifications, not one: $(dunstctl history)"
history=$(dunstctl history)
expected='/mnt/b の空き容量が残り 24MB（3%）です'
[[ $history == *"\"$expected\""* ]] || fail "the notification does not say \"$expected\": $history"
[[ $history == *'"Spacewarden"'* ]] || fail "the notification is not the widget's: $history"
for action in '"open"' '"開く"' '"examine"' '"調べる"' '"snooze"' '"明日まで通知しない"' '"quiet"'; do
  grep -q "string $action" "$PROGRAM_FOLDER/notify.log" ||
    fail "the notification lacks the action $action: $(cat "$PROGRAM_FOLDER/notify.log")"
done
# Without a forecast a click on the notice is no action of the widget's.
! grep -q 'string "default"' "$PROGRAM_FOLDER/notify.log" || fail "a notice without a forecast has a default action"
[ -s "$XDG_CACHE_HOME/spacewarden/notices" ] || fail "the notification sent was not remembered in the cache folder"

# The README's picture (scripts/low_space_screenshot.sh): the low line above the critical one.
if [ -n "${SW_LOW_SPACE_SCREENSHOT:-}" ]; then
  convert -size "$low_size" -depth 8 "rgb:$PROGRAM_FOLDER/low.rgb" \
    -size "$critical_size" -depth 8 "rgb:$PROGRAM_FOLDER/critical.rgb" -append +repage -strip \
    "png:$SW_LOW_SPACE_SCREENSHOT" || fail "the picture was not written"
fi

stop_widget TERM
echo "low-space warnings: passed"
