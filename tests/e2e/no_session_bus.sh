#!/usr/bin/env bash
# A start without a session bus (no DBUS_SESSION_BUS_ADDRESS, no bus in the
# runtime folder) starts none of its own: no dbus-launch, no dbus-daemon is
# left once the widget has ended, while the D-Bus library's autolaunch would
# leave a pair of them per start. The widget says once that it runs without
# desktop notifications, and runs and closes as usual.
source "$(dirname "$0")/lib.sh"

unset DBUS_SESSION_BUS_ADDRESS
[ ! -e "$XDG_RUNTIME_DIR/bus" ] || fail "the test's runtime folder holds a bus"
start_virtual_display
cp "$1" "$PROGRAM_FOLDER/spacewarden"

# The widget runs below a process that takes in whatever the widget leaves
# behind (a child subreaper): once the widget has ended, it names every process
# that came to it, running or ended since (a zombie until it is waited for),
# and ends them.
LEFT=$PROGRAM_FOLDER/left-behind
python3 - "$LEFT" "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 <<'PY' &
import ctypes, os, signal, subprocess, sys
PR_SET_CHILD_SUBREAPER = 36
ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
widget = subprocess.Popen(sys.argv[2:])
signal.signal(signal.SIGTERM, lambda *_: widget.send_signal(signal.SIGTERM))
status = widget.wait()
left = []
for entry in os.listdir("/proc"):
    if not entry.isdigit():
        continue
    try:
        with open(f"/proc/{entry}/stat") as stat:
            name, rest = stat.read().split("(", 1)[1].rsplit(")", 1)
        if int(rest.split()[1]) == os.getpid():
            left.append(f"{entry} {name} ({rest.split()[0]})")
            os.kill(int(entry), signal.SIGKILL)
    except (OSError, ValueError, IndexError):
        pass
with open(sys.argv[1], "w") as out:
    out.write("\n".join(left))
sys.exit(status)
PY
REAPER_PID=$!
EXTRA_PIDS+=("$REAPER_PID")
wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
WIDGET_PID=$(pgrep -P "$REAPER_PID" -x spacewarden)
[ -n "$WIDGET_PID" ] || fail "no widget below the reaper"
kill -TERM "$WIDGET_PID"
WIDGET_PID=$REAPER_PID
expect_clean_exit "SIGTERM without a session bus"

[ -f "$LEFT" ] || fail "the reaper did not look for what was left"
[ ! -s "$LEFT" ] || fail "the widget left processes behind: $(cat "$LEFT")"
[ "$(grep -c "no session bus" "$WIDGET_LOG")" -eq 1 ] || fail "the widget did not say once that it has no session bus"
grep -q "^Size=" "$SETTINGS_FILE" || fail "the close without a session bus saved nothing"
echo "no session bus: passed"
