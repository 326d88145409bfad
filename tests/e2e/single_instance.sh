#!/usr/bin/env bash
# One widget per account and settings file: a second start brings the running
# widget's window up above the window covering it and ends with status 0, without
# a window of its own and without touching the settings; a widget killed outright
# leaves its socket behind, and the next start runs all the same; a folder in
# the socket's place leaves both starts running, and the widget says why.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"
widget_id=$(printf '0x%x' "$WIDGET_WINDOW")

# higher WINDOW OTHER: WINDOW is above OTHER in the stacking order (the root's
# children are listed top first).
higher() {
  [ "$(xwininfo -root -children | awk -v a="$1" -v b="$2" '$1 == a || $1 == b { print $1; exit }')" = "$1" ]
}

# A window comes up over the widget (no window manager: it is mapped on top).
xmessage -name cover -geometry 400x300+0+0 cover &
EXTRA_PIDS+=($!)
wait_until 10 xdotool search --onlyvisible --classname '^cover$' || fail "the covering window did not come up"
cover_id=$(printf '0x%x' "$(xdotool search --onlyvisible --classname '^cover$' | head -n 1)")
higher "$cover_id" "$widget_id" || fail "the covering window should be above the widget"

settings_before=$(cat "$SETTINGS_FILE")
status=0
timeout 20 "$PROGRAM_FOLDER/spacewarden" || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
wait_until 5 higher "$widget_id" "$cover_id" || fail "the second start did not bring the widget up"
[ "$(xdotool search --onlyvisible --name '^Spacewarden$' | wc -l)" -eq 1 ] || fail "more than one widget window"
[ "$(cat "$SETTINGS_FILE")" = "$settings_before" ] || fail "the second start changed the settings file"
kill -0 "$WIDGET_PID" || fail "the first widget ended"

# Killed outright, the widget leaves its socket; the next start takes it over and
# answers later starts itself.
kill -KILL "$WIDGET_PID"
wait "$WIDGET_PID" 2>/dev/null || true
WIDGET_PID=
[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ] || fail "the killed widget left no socket to test with"
start_widget "$1"
timeout 20 "$PROGRAM_FOLDER/spacewarden" || fail "a later start did not hand over to the widget started after the kill"
kill -0 "$WIDGET_PID" || fail "the widget started after the kill ended"
socket=$(find "$XDG_RUNTIME_DIR" -type s)
stop_widget TERM

# Something else in the socket's place (a folder here) is neither used nor
# removed: the widget says why on stderr and runs without single-instance, so a
# second start runs beside it instead of being stopped.
mkdir "$socket"
start_widget "$1"
grep -qF "spacewarden runs without single-instance: $socket is a folder" "$WIDGET_LOG" ||
  fail "the widget did not say why it runs without single-instance"
"$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 &
EXTRA_PIDS+=($!)
two_windows() { [ "$(xdotool search --onlyvisible --name '^Spacewarden$' | wc -l)" -eq 2 ]; }
wait_until 20 two_windows || fail "a second start beside the folder in the socket's place did not run"
[ -d "$socket" ] || fail "the folder in the socket's place was removed"
stop_widget TERM
echo "single instance: passed"
