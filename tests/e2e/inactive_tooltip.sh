#!/usr/bin/env bash
# A line's tip (the forecast of when its drive is full) shows when the pointer
# rests on the line of a panel that is not the active window, with no click:
# another window (xmessage) has the focus under openbox. The drive /mnt/b has
# 300 MB free and a kept history of two hours losing 1 MB a minute, so its
# line's tip is a forecast; the tip is the widget's one pop-up window.
source "$(dirname "$0")/lib.sh"

command -v openbox >/dev/null || skip "no openbox"
command -v xmessage >/dev/null || skip "no xmessage"

start_virtual_display
start_window_manager "$PROGRAM_FOLDER/openbox.log" || fail "no window manager"

mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Spacewarden]\r\nNotify=0\r\n' >"$SETTINGS_FILE"
# The history ends at the free space the drive has at the start, a minute ago.
mkdir -m 700 -p "$XDG_CACHE_HOME/spacewarden"
minute=$(($(date +%s) / 60))
{
  echo "spacewarden free space history 1"
  for ago in $(seq 120 -1 1); do printf '/mnt/b\t%d\t%d\n' $((minute - ago)) $((300 + ago)); done
} >"$XDG_CACHE_HOME/spacewarden/free-space-history"

# Inside the fixed drives: /mnt/b filled to 300 MB free before the widget starts.
cp "$1" "$PROGRAM_FOLDER/spacewarden"
cat >"$PROGRAM_FOLDER/prefilled.sh" <<'INSIDE'
read -r available block < <(stat -f -c '%a %S' /mnt/b)
head -c $((available * block - 300 * 1048576)) /dev/zero >/mnt/b/filler
exec "$(dirname "$0")/spacewarden"
INSIDE
"$E2E_DIR/fixed_drives.sh" bash "$PROGRAM_FOLDER/prefilled.sh" >>"$WIDGET_LOG" 2>&1 &
WIDGET_PID=$!
wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
WIDGET_WINDOW=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)

xmessage -name other "another window" &
EXTRA_PIDS+=("$!")
wait_until 20 xdotool search --onlyvisible --classname '^other$' || fail "the other window was not mapped"
other=$(xdotool search --onlyvisible --classname '^other$' | head -n 1)
xdotool windowactivate "$other"
focused_elsewhere() { [ "$(xdotool getwindowfocus)" = "$other" ]; }
wait_until 10 focused_elsewhere || fail "the other window did not take the focus"

# The lines are /, /mnt/a and /mnt/b, top down: the pointer rests on the last
# one, near the window's lower edge, moved there in steps as a hand moves it.
eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
xdotool mousemove $((X + 4)) $((Y + HEIGHT / 2))
xdotool mousemove $((X + 8)) $((Y + HEIGHT - 5))
tip_shown() { menu_window >/dev/null; }
wait_until 10 tip_shown || fail "no tip showed over the line of /mnt/b with the panel inactive"
focused_elsewhere || fail "hovering took the focus from the other window"

stop_widget TERM
echo "inactive tooltip: passed"
