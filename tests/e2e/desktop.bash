# Sourced by the end-to-end libraries: the desktop's servers on the test's own
# virtual display, each started and then waited for until it does its job (a
# client that comes earlier would meet no window manager, no tray), or until it
# has ended, which is a failure with its own words. Each appends its process to
# EXTRA_PIDS, which the test's cleanup ends.

# server_ready PID LOG WHAT COMMAND...: runs COMMAND every 0.1 s, for at most
# 30 s, until it succeeds; says why and returns 1 if the server PID ends first
# or the time runs out.
server_ready() {
  local pid=$1 log=$2 what=$3 i
  shift 3
  for ((i = 0; i < 300; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "$what ended before it was up: $(cat "$log")" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$what was not up within 30 s: $(cat "$log")" >&2
  return 1
}

# window_manager_up: a window manager has said which window is its own (it has
# taken the screen's window manager selection and manages the windows).
window_manager_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }

# start_window_manager LOG [OPTION...]: openbox, writing to LOG; WM_PID is its process.
start_window_manager() {
  local log=$1
  shift
  openbox "$@" >"$log" 2>&1 &
  WM_PID=$!
  EXTRA_PIDS+=("$WM_PID")
  server_ready "$WM_PID" "$log" openbox window_manager_up
}

# tray_up: a notification area's panel (trayer's window) is mapped; trayer maps
# it once its tray holds the screen's tray selection.
tray_up() { [ -n "$(xdotool search --onlyvisible --classname '^panel$')" ]; }

# start_tray_panel LOG OPTION...: trayer with these options, writing to LOG;
# TRAY_PID is its process.
start_tray_panel() {
  local log=$1
  shift
  trayer "$@" >"$log" 2>&1 &
  TRAY_PID=$!
  EXTRA_PIDS+=("$TRAY_PID")
  server_ready "$TRAY_PID" "$log" trayer tray_up
}
