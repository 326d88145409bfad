#!/usr/bin/env bash
# The low-space warnings of the real widget over fixed drives: the test fills the
# 700 MB drive /mnt/b step by step; its line turns the warning colour when low
# and the alarm colour when critical, and exactly one notification reaches a
# real notification daemon (dunst, on a private session bus) with the drive's
# figures and the actions "open", "examine" (調べる) and "quiet"; filling by less than a point more
# sends nothing further.
if [ -z "${SW_PRIVATE_BUS-}" ]; then
  command -v dbus-run-session >/dev/null && command -v dunst >/dev/null || {
    echo "SKIP: no dbus-run-session or dunst"
    exit 77
  }
  # The bus's socket lies in /dev/shm, which the widget over the fixed drives
  # shares with this side (its /tmp is a view that no socket can be reached through).
  config=$(mktemp -p /dev/shm spacewarden-bus.XXXXXX)
  sed 's#<listen>.*</listen>#<listen>unix:dir=/dev/shm</listen>#' /usr/share/dbus-1/session.conf >"$config"
  SW_PRIVATE_BUS=$config exec dbus-run-session --config-file="$config" -- bash "$0" "$@"
fi
rm -f "$SW_PRIVATE_BUS"
source "$(dirname "$0")/lib.sh"

start_virtual_display
: >"$PROGRAM_FOLDER/dunstrc"
dunst -config "$PROGRAM_FOLDER/dunstrc" >"$PROGRAM_FOLDER/dunst.log" 2>&1 &
EXTRA_PIDS+=($!)
# Asked before dunst owns its name, the bus would start another one without the display.
dunst_up() {
  [[ $(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications) == *true* ]]
}
wait_until 20 dunst_up || fail "dunst did not come up on the private bus: $(cat "$PROGRAM_FOLDER/dunst.log")"
dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
  >"$PROGRAM_FOLDER/notify.log" 2>&1 &
EXTRA_PIDS+=($!)
# It watches once it is a monitor, which costs it its name on the bus.
wait_until 20 grep -q 'member=NameLost' "$PROGRAM_FOLDER/notify.log" ||
  fail "dbus-monitor did not start watching: $(cat "$PROGRAM_FOLDER/notify.log")"

# Inside the fixed drives, beside the widget: fills /mnt/b until the free space
# named in the program folder's file "fill" is left, then says "filled".
cat >"$PROGRAM_FOLDER/filling.sh" <<'INSIDE'
folder=$(dirname "$0")
widget=$$
(
  while kill -0 "$widget" 2>/dev/null; do
    if [ -f "$folder/fill" ]; then
      target=$(cat "$folder/fill")
      rm "$folder/fill"
      read -r available block < <(stat -f -c '%a %S' /mnt/b)
      head -c $((available * block - target)) /dev/zero >>/mnt/b/filler
      touch "$folder/filled"
    fi
    sleep 0.1
  done
) &
exec "$folder/spacewarden"
INSIDE
start_widget "$1" "$PROGRAM_FOLDER/filling.sh"

# fill_to MEGABYTES: /mnt/b is filled until that much is free.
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

# level_shown: the warning colour the window shows: normal, low or critical.
level_shown() {
  window_shot "$PROGRAM_FOLDER/window.rgb"
  python3 "$E2E_DIR/line_level.py" "$PROGRAM_FOLDER/window.rgb"
}
shows() { [ "$(level_shown)" = "$1" ]; }

wait_until 20 window_shot "$PROGRAM_FOLDER/window.rgb" || fail "no screenshot of the window"
shows normal || fail "a line is coloured with every drive well filled"

fill_to 60
wait_until 20 shows low || fail "the line of /mnt/b with 60 MB of 700 MB free was not drawn in the warning colour"
window_shot "$PROGRAM_FOLDER/low.rgb"
low_size=${WIDTH}x$HEIGHT
[ "$(dunstctl count displayed)" -eq 0 ] && [ "$(dunstctl count history)" -eq 0 ] ||
  fail "a low drive was notified of"

fill_to 28
wait_until 20 shows critical || fail "the line of /mnt/b with 28 MB free was not drawn in the alarm colour"
window_shot "$PROGRAM_FOLDER/critical.rgb"
critical_size=${WIDTH}x$HEIGHT
wait_until 20 test "$(dunstctl count displayed)" -ge 1 || fail "no notification reached the daemon"

# Less than a point further: the line's figure changes, no notification comes.
fill_to 24
before=$(md5sum <"$PROGRAM_FOLDER/critical.rgb")
changed() { window_shot "$PROGRAM_FOLDER/now.rgb" && [ "$(md5sum <"$PROGRAM_FOLDER/now.rgb")" != "$before" ]; }
wait_until 20 changed || fail "the line did not show the new figure"
dunstctl close-all
wait_until 10 test "$(dunstctl count history)" -ge 1 || fail "the notification did not move into the history"
[ "$(dunstctl count history)" -eq 1 ] || fail "$(dunstctl count history) notifications, not one: $(dunstctl history)"
history=$(dunstctl history)
expected='/mnt/b の空き容量が残り 28MB（4%）です'
[[ $history == *"\"$expected\""* ]] || fail "the notification does not say \"$expected\": $history"
[[ $history == *'"Spacewarden"'* ]] || fail "the notification is not the widget's: $history"
for action in '"open"' '"開く"' '"examine"' '"調べる"' '"quiet"'; do
  grep -q "string $action" "$PROGRAM_FOLDER/notify.log" ||
    fail "the notification lacks the action $action: $(cat "$PROGRAM_FOLDER/notify.log")"
done
[ "$(grep -c 'member=Notify' "$PROGRAM_FOLDER/notify.log")" -eq 1 ] || fail "more than one notification was sent"
[ -s "$XDG_CACHE_HOME/spacewarden/notices" ] || fail "the notification sent was not remembered in the cache folder"

# The README's picture (scripts/low_space_screenshot.sh): the low line above the critical one.
if [ -n "${SW_LOW_SPACE_SCREENSHOT:-}" ]; then
  convert -size "$low_size" -depth 8 "rgb:$PROGRAM_FOLDER/low.rgb" \
    -size "$critical_size" -depth 8 "rgb:$PROGRAM_FOLDER/critical.rgb" -append +repage -strip \
    "png:$SW_LOW_SPACE_SCREENSHOT" || fail "the picture was not written"
fi

stop_widget TERM
echo "low-space warnings: passed"
