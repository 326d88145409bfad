#!/usr/bin/env bash
# The widget on a Wayland session (weston, headless). Where the session has
# XWayland, the widget runs on X11 there and drags as on any X desktop; its
# window shows its lines right at its map, never a black box. Without
# XWayland it starts all the same on Qt's Wayland platform: it shows its lines,
# says once that positions and always on top need X11 or XWayland (and no Qt
# warning), and its close saves no position.
source "$(dirname "$0")/lib.sh"
command -v weston >/dev/null || skip "no weston"

# start_weston [OPTION...]: a headless weston of its own on socket "wayland-sw";
# WESTON_LOG is what it writes.
start_weston() {
  WESTON_LOG=$PROGRAM_FOLDER/weston.log
  weston --backend=headless-backend.so --use-pixman --debug --width=1280 --height=800 \
    --socket=wayland-sw "$@" >"$WESTON_LOG" 2>&1 &
  WESTON_PID=$!
  EXTRA_PIDS+=("$WESTON_PID")
  wait_until 20 test -S "$XDG_RUNTIME_DIR/wayland-sw" || fail "weston did not come up: $(cat "$WESTON_LOG")"
  export WAYLAND_DISPLAY=wayland-sw
}
stop_weston() {
  kill "$WESTON_PID"
  wait "$WESTON_PID" 2>/dev/null || true
  unset WAYLAND_DISPLAY DISPLAY
}
unset DISPLAY QT_QPA_PLATFORM

readonly STORED=$'[Spacewarden]\r\nLeft=1500\r\nTop=1500\r\n'
mkdir -p "$(dirname "$SETTINGS_FILE")"

# With XWayland: the X11 platform. XWayland runs as a client of the compositor,
# its X11 screen one window of the session (placing and dragging on X11 are the
# other tests' part). weston's own X11 window manager (weston --xwayland) is not
# used: weston 14's desktop shell crashes now and then on an X11 window that
# asks to be moved or restacked right after it is mapped, as any program's
# start may do.
start_weston
xwayland_log=$PROGRAM_FOLDER/xwayland.log
xwayland_display=$(mktemp -u)
mkfifo "$xwayland_display"
Xwayland -displayfd 3 -noreset -nolisten tcp 3>"$xwayland_display" >"$xwayland_log" 2>&1 &
XWAYLAND_PID=$!
EXTRA_PIDS+=("$XWAYLAND_PID")
# Xwayland writes its display number once it listens, or ends without one.
number=
read -r -t 20 number <"$xwayland_display" || true
rm -f "$xwayland_display"
[ -n "$number" ] || fail "XWayland did not start: $(cat "$xwayland_log")"
export DISPLAY=:$number
printf '%s' "$STORED" >"$SETTINGS_FILE"
watch_first_frame
start_widget "$1"
expect_first_frame_painted "on XWayland"
xdotool search --onlyvisible --pid "$WIDGET_PID" --name '^Spacewarden$' >/dev/null ||
  fail "the widget's window is not an X11 window of its process on XWayland"
stop_widget TERM
[ -z "$(widget_said)" ] || fail "the widget spoke on XWayland"
# A close without a move keeps the stored position.
[ "$(settings_value Left) $(settings_value Top)" = "1500 1500" ] ||
  fail "under XWayland the close saved Left=$(settings_value Left) Top=$(settings_value Top) over 1500 1500"
kill "$XWAYLAND_PID"
wait "$XWAYLAND_PID" 2>/dev/null || true
stop_weston

# Without XWayland: Qt's Wayland platform.
start_weston
printf '%s' "$STORED" >"$SETTINGS_FILE"
cp "$1" "$PROGRAM_FOLDER/spacewarden"
# Under the sanitizers: Qt's Wayland plugins leave memory allocated by a plugin
# that is unloaded before the leak check runs, which then cannot tell whose it
# is; the leak check is off for this start (the other checks stay on).
leak_check=${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0
LSAN_OPTIONS=$leak_check "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden" >"$WIDGET_LOG" 2>&1 &
WIDGET_PID=$!
wait_until 20 grep -q "need X11 or XWayland" "$WIDGET_LOG" || fail "the widget did not say what a Wayland session without X11 lacks"
[ "$(widget_said | wc -l)" -eq 1 ] || fail "the widget said more than one line"

# The lines on the compositor's screen: the three fixed drives' lines in the panel.
shown() {
  rm -f "$PROGRAM_FOLDER"/wayland-screenshot-*.png
  (cd "$PROGRAM_FOLDER" && weston-screenshooter) || return 1
  local shot
  shot=$(ls "$PROGRAM_FOLDER"/wayland-screenshot-*.png)
  convert "$shot" -depth 8 "rgb:$PROGRAM_FOLDER/shot.rgb" || return 1
  # The panel is the box its colour covers.
  read -r x y w h < <(python3 - "$PROGRAM_FOLDER/shot.rgb" <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
W = 1280
hits = [(i // 3 % W, i // 3 // W) for i in range(0, len(data), 3) if data[i:i + 3] == b"\x80\x80\xff"]
if hits:
    xs, ys = [p[0] for p in hits], [p[1] for p in hits]
    print(min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1)
PY
  ) || return 1
  python3 "$E2E_DIR/check_drive_lines.py" "$PROGRAM_FOLDER/shot.rgb" 1280 800 "$x" "$y" "$w" "$h" 3
}
wait_until 20 shown || { shown; fail "the panel did not show its three lines"; }

kill -TERM "$WIDGET_PID"
expect_clean_exit "SIGTERM on Wayland"
[ "$(settings_value Left) $(settings_value Top)" = "1500 1500" ] ||
  fail "on Wayland the close saved Left=$(settings_value Left) Top=$(settings_value Top)"
grep -q "^Size=" "$SETTINGS_FILE" || fail "on Wayland the close saved nothing"
if grep -q "QObject::connect\|systemTrayWindowChanged" "$WIDGET_LOG"; then fail "a Qt warning on Wayland"; fi
stop_weston
echo "wayland session: passed"
