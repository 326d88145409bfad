# Sourced by the scripts that need an X display of their own.
# start_virtual_display: starts Xvfb on a free display number, waits until it
# answers, exports DISPLAY and sets XVFB_PID. stop_virtual_display ends it.

# A display number is chosen the moment Xvfb reports it, but two servers starting
# together can race for it, and the loser ends before it ever answers: a display
# counts as started only once a client has talked to it while our server still
# runs, and a start that fails that way is tried again.
start_virtual_display() {
  local attempt
  for attempt in 1 2 3; do
    if start_xvfb_once && virtual_display_answers; then
      return 0
    fi
    stop_virtual_display
    echo "Xvfb start $attempt did not answer on ${DISPLAY:-no display}" >&2
  done
  echo "Xvfb did not start" >&2
  return 1
}

start_xvfb_once() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # A session of its own keeps a Ctrl-C at the terminal from ending the display
  # before the programs on it have closed in order.
  setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

# virtual_display_answers: within 10 s, xdpyinfo gets the display's description
# and our Xvfb is still running afterwards (so it was not another server's).
virtual_display_answers() {
  local i
  for ((i = 0; i < 100; i++)); do
    kill -0 "$XVFB_PID" 2>/dev/null || return 1
    if xdpyinfo >/dev/null 2>&1; then
      kill -0 "$XVFB_PID" 2>/dev/null
      return
    fi
    sleep 0.1
  done
  return 1
}

stop_virtual_display() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
