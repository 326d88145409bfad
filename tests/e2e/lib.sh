# Sourced by the end-to-end scripts: a fresh program folder holding a copy of the
# widget, a virtual display, bounded waits, and cleanup whatever happens.
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/virtual_display.sh"

PROGRAM_FOLDER=$(mktemp -d)
ACCOUNT=$(id -un)
SETTINGS_FILE=$PROGRAM_FOLDER/$ACCOUNT/Volumewarden.ini
# What the widget writes to its standard output and error.
WIDGET_LOG=$PROGRAM_FOLDER/widget.log
WIDGET_PID=
EXTRA_PIDS=()
# A desktop session has a runtime folder of its own; without one Qt complains.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR=$PROGRAM_FOLDER/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
fi

e2e_cleanup() {
  [ -n "$WIDGET_PID" ] && kill -9 "$WIDGET_PID" 2>/dev/null || true
  for pid in "${EXTRA_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_display
  rm -rf "$PROGRAM_FOLDER"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WIDGET_LOG" ]; then
    echo "the widget wrote:" >&2
    cat "$WIDGET_LOG" >&2
  fi
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# start_widget BINARY: copies the widget into the program folder and starts it
# on the virtual display; WIDGET_WINDOW is its mapped window.
start_widget() {
  cp "$1" "$PROGRAM_FOLDER/spacewarden"
  "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 &
  WIDGET_PID=$!
  wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
  WIDGET_WINDOW=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)
}

# expect_clean_exit WHAT: waits (bounded) until the widget has ended after WHAT
# and fails unless it ended with status 0.
expect_clean_exit() {
  wait_until 20 bash -c "! kill -0 $WIDGET_PID" || fail "the widget did not end after $1"
  local status=0
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# stop_widget SIGNAL: sends the signal and expects a clean exit.
stop_widget() {
  kill "-$1" "$WIDGET_PID"
  expect_clean_exit "SIG$1"
}

# settings_value KEY: the value of a key in the settings file (without CR).
settings_value() {
  sed -n "s/^$1=//p" "$SETTINGS_FILE" | tr -d '\r'
}

# start_tray: brings up a notification area (trayer) at the top right of the
# screen; TRAY_PID is its process.
start_tray() {
  trayer --edge top --align right --widthtype pixel --width 64 --heighttype pixel --height 24 >/dev/null 2>&1 &
  TRAY_PID=$!
  EXTRA_PIDS+=("$TRAY_PID")
}

# tray_panel: the notification area's window, if one is up.
tray_panel() {
  xdotool search --classname '^panel$' 2>/dev/null | head -n 1
}

# tray_icon: the widget's icon in the notification area, as its window id, size
# and place on the screen ("0x200010 22x22+0+0 +1257+1"); fails while there is none.
tray_icon() {
  local panel
  panel=$(tray_panel)
  [ -n "$panel" ] || return 1
  xwininfo -tree -id "$panel" |
    awk '/\("spacewarden" "spacewarden"\)/ { print $1, $(NF-1), $NF; found = 1 } END { exit !found }'
}

# start_widget_on_a_fixed_drive BINARY: like start_widget, but the widget runs in
# a private mount namespace under a root of its own, a small memory file system
# with the system's folders laid over it read-only. Its one drive is that root,
# whose free space nothing else on the machine changes. Fails when this machine
# cannot make such a namespace (it needs root or user namespaces).
start_widget_on_a_fixed_drive() {
  local root=$PROGRAM_FOLDER/root
  mkdir "$root"
  cp "$1" "$PROGRAM_FOLDER/spacewarden"
  local privilege=()
  [ "$(id -u)" -eq 0 ] || privilege=(--map-root-user)
  # Read-only overlays (a second, empty layer makes them so) are no drives; the
  # display is reached through its abstract socket, so /tmp stays out.
  unshare --mount --propagation private "${privilege[@]}" sh -c '
    root=$1 program=$2
    mount -t tmpfs -o size=64m,mode=755 spacewarden-test "$root" || exit 2
    mkdir "$root/.empty" "$root/program" "$root/dev" "$root/proc" "$root/sys"
    for folder in usr etc var; do
      mkdir "$root/$folder"
      mount -t overlay overlay -o "lowerdir=/$folder:$root/.empty" "$root/$folder" || exit 2
    done
    for folder in dev proc sys; do mount --rbind "/$folder" "$root/$folder" || exit 2; done
    for link in bin lib lib64 sbin; do [ -L "/$link" ] && ln -s "$(readlink "/$link")" "$root/$link"; done
    cp "$program" "$root/program/spacewarden"
    mkdir -m 700 "$root/program/runtime"
    unset LSAN_OPTIONS
    HOME=/program XDG_RUNTIME_DIR=/program/runtime exec chroot "$root" /program/spacewarden
  ' sh "$root" "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 &
  WIDGET_PID=$!
  wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
  WIDGET_WINDOW=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)
}
