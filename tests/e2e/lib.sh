# Sourced by the end-to-end scripts: a fresh program folder holding a copy of the
# widget, a virtual display, bounded waits, and cleanup whatever happens.
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/virtual_display.sh"

PROGRAM_FOLDER=$(mktemp -d)
ACCOUNT=$(id -un)
SETTINGS_FILE=$PROGRAM_FOLDER/$ACCOUNT/Volumewarden.ini
WIDGET_PID=
EXTRA_PIDS=()

e2e_cleanup() {
  [ -n "$WIDGET_PID" ] && kill -9 "$WIDGET_PID" 2>/dev/null || true
  for pid in "${EXTRA_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_display
  rm -rf "$PROGRAM_FOLDER"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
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
  "$PROGRAM_FOLDER/spacewarden" &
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

# menu_window: the widget's open pop-up menu, if any: its one mapped window that
# bypasses the window manager.
menu_window() {
  local w
  for w in $(xdotool search --onlyvisible --class '^spacewarden$'); do
    # (read whole: grep -q would close the pipe early, a failure under pipefail)
    if [[ $(xwininfo -id "$w") == *"Override Redirect State: yes"* ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
menu_open() { menu_window >/dev/null; }
menu_closed() { ! menu_open; }

# click_panel BUTTON: clicks 10 pixels into the widget's window.
click_panel() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  xdotool mousemove $((X + 10)) $((Y + 10)) click "$1"
}

# now_ms: the time in milliseconds, for bounds on how soon something happens.
now_ms() {
  echo $(($(date +%s%N) / 1000000))
}
