# Sourced by the scripts that need an X display of their own.
# start_virtual_display: starts Xvfb on a free display number, exports DISPLAY
# and sets XVFB_PID. stop_virtual_display ends it.

start_virtual_display() {
  local fifo number
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  # A session of its own keeps a Ctrl-C at the terminal from ending the display
  # before the programs on it have closed in order.
  setsid Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x800x24}" -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
  XVFB_PID=$!
  if ! read -r -t 20 number <"$fifo"; then
    rm -f "$fifo"
    echo "Xvfb did not start" >&2
    return 1
  fi
  rm -f "$fifo"
  export DISPLAY=":$number"
}

stop_virtual_display() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
