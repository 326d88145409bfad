#!/usr/bin/env bash
# scripts/run.sh never pretends: on a display that refuses the widget it fails
# with the widget's own error and status; without a display it reports the widget
# running only once the widget's window is mapped on the virtual display it
# started, and ends with the widget's status.
source "$(dirname "$0")/lib.sh"
root=$(cd "$E2E_DIR/../.." && pwd)

cp "$1" "$PROGRAM_FOLDER/spacewarden"
# The widget over the fixed drives, in the process run.sh starts.
cat >"$PROGRAM_FOLDER/widget" <<WRAP
#!/usr/bin/env bash
exec "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden"
WRAP
chmod +x "$PROGRAM_FOLDER/widget"
export SW_RUN_BINARY=$PROGRAM_FOLDER/widget
unset WAYLAND_DISPLAY

# A display that refuses the widget: a virtual display of the test's own that
# admits only clients with its cookie. Xvfb picks its number itself and never
# resets (see scripts/virtual_display.sh); it reports the number once it listens.
cookie=$(mcookie)
xauth -q -f "$PROGRAM_FOLDER/server-auth" add :0 . "$cookie"
mkfifo "$PROGRAM_FOLDER/number"
Xvfb -displayfd 3 -noreset -auth "$PROGRAM_FOLDER/server-auth" -nolisten tcp -screen 0 640x480x24 \
  3>"$PROGRAM_FOLDER/number" >"$PROGRAM_FOLDER/guarded.log" 2>&1 &
GUARDED_PID=$!
EXTRA_PIDS+=("$GUARDED_PID")
number=
read -r -t 30 number <"$PROGRAM_FOLDER/number" || true
[ -n "$number" ] || fail "the guarded display did not start: $(cat "$PROGRAM_FOLDER/guarded.log")"
xauth -q -f "$PROGRAM_FOLDER/client-auth" add ":$number" . "$cookie"
GUARDED=:$number
XAUTHORITY=$PROGRAM_FOLDER/client-auth DISPLAY=$GUARDED xdpyinfo >/dev/null ||
  fail "the guarded display does not answer its own cookie: $(cat "$PROGRAM_FOLDER/guarded.log")"
status=0
XAUTHORITY=/dev/null DISPLAY=$GUARDED "$root/scripts/run.sh" >"$PROGRAM_FOLDER/out" 2>&1 || status=$?
kill "$GUARDED_PID"
[ "$status" -ne 0 ] || fail "run.sh ended with status 0 on an unreachable display: $(cat "$PROGRAM_FOLDER/out")"
grep -q "could not connect to display" "$PROGRAM_FOLDER/out" || fail "run.sh did not pass on the widget's error: $(cat "$PROGRAM_FOLDER/out")"
if grep -q "runs on display\|Screenshot" "$PROGRAM_FOLDER/out"; then fail "run.sh reported a widget that never ran"; fi

# No display: run.sh starts a virtual one.
unset DISPLAY
"$root/scripts/run.sh" >"$PROGRAM_FOLDER/out" 2>&1 &
script=$!
EXTRA_PIDS+=("$script")
wait_until 30 grep -q "Press Ctrl-C" "$PROGRAM_FOLDER/out" || fail "run.sh reported no running widget: $(cat "$PROGRAM_FOLDER/out")"
read -r display widget < <(sed -n 's/^The widget runs on display \(:[0-9]*\) (process \([0-9]*\)).*/\1 \2/p' "$PROGRAM_FOLDER/out")
[ -n "$widget" ] || fail "run.sh did not say where the widget runs: $(cat "$PROGRAM_FOLDER/out")"
DISPLAY=$display xdotool search --onlyvisible --pid "$widget" --name '^Spacewarden$' >/dev/null ||
  fail "run.sh reported the widget running, but its window is not mapped"
grep -q "Screenshot after start-up" "$PROGRAM_FOLDER/out" || fail "run.sh took no screenshot"
kill -TERM "$widget"
status=0
wait "$script" || status=$?
[ "$status" -eq 0 ] || fail "run.sh ended with status $status after the widget closed in order: $(cat "$PROGRAM_FOLDER/out")"
echo "run script: passed"
