# Sourced by the end-to-end libraries: the desktop's servers on the test's own
# virtual display, each started and then waited for until it does its job (a
# client that comes earlier would meet no window manager, no tray), or until it
# has ended, which is a failure with its own words. Each appends its process to
# EXTRA_PIDS, which the test's cleanup ends.

# start_server LOG READY COMMAND...: starts COMMAND, writing to LOG, and runs
# READY every 0.1 s, for at most 30 s, until it succeeds; says why and returns 1
# if COMMAND ends first or the time runs out. SERVER_PID is its process.
start_server() {
  local log=$1 ready=$2 i
  shift 2
  "$@" >"$log" 2>&1 &
  SERVER_PID=$!
  EXTRA_PIDS+=("$SERVER_PID")
  for ((i = 0; i < 300; i++)); do
    "$ready" >/dev/null 2>&1 && return 0
    if ! kill -0 "$SERVER_PID" 2>/dev/null; then
      echo "$1 ended before it was up: $(cat "$log")" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "$1 was not up within 30 s: $(cat "$log")" >&2
  return 1
}

# window_manager_up: a window manager has said which window is its own (it has
# taken the screen's window manager selection and manages the windows).
window_manager_up() { [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]]; }

# start_window_manager LOG [OPTION...]: openbox, writing to LOG.
start_window_manager() {
  start_server "$1" window_manager_up openbox "${@:2}"
}

# tray_up: a notification area's panel (trayer's window) is mapped; trayer maps
# it once its tray holds the screen's tray selection.
tray_up() { [ -n "$(xdotool search --onlyvisible --classname '^panel$')" ]; }

# start_tray_panel LOG OPTION...: trayer with these options, writing to LOG;
# TRAY_PID is its process.
start_tray_panel() {
  start_server "$1" tray_up trayer "${@:2}" || return 1
  # shellcheck disable=SC2034  # read by the tests that restart the tray
  TRAY_PID=$SERVER_PID
}
