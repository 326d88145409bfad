# Sourced by the scripts that need an X display of their own.
# start_virtual_display: starts Xvfb on a display number it finds free itself,
# waits until it answers, exports DISPLAY and sets XVFB_PID; on failure it says
# why (Xvfb's own words) and returns 1. stop_virtual_display ends it.
#
# Why no other server can take the display or lose it to us:
# - Xvfb picks the number itself (-displayfd): it tries one number after the
#   other and keeps the first whose socket in the abstract name space it can
#   bind, a socket only one process can hold; it reports the number only once
#   it listens and its screen is up. Servers started together skip each other's
#   numbers (each skip logs "server already running", which is no failure).
# - It never resets (-noreset): by default an X server resets when its last
#   client leaves, and a client that connects while it resets is refused
#   ("could not connect to display", "Failed to open the display"). Between two
#   clients of a test (the readiness check, then the window manager) that is
#   just the moment the next one connects.
# - It runs in a session of its own, so a Ctrl-C at the terminal does not end
#   the display before the programs on it have closed in order.
start_virtual_display() {
  local fifo number log
  fifo=$(mktemp -u)
  log=$(mktemp)
  mkfifo "$fifo"
  setsid Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "${XVFB_SCREEN:-1280x800x24}" \
    3>"$fifo" >"$log" 2>&1 &
  XVFB_PID=$!
  # The fifo's write end stays open in Xvfb, so the read ends with its line, or
  # at once when Xvfb ends without one (then the line is empty).
  number=
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ] || ! xdpyinfo -display ":$number" >/dev/null 2>&1; then
    echo "Xvfb did not start a display${number:+ (it reported :$number)}: $(tail -n 20 "$log")" >&2
    rm -f "$log"
    stop_virtual_display
    return 1
  fi
  rm -f "$log"
  export DISPLAY=":$number"
}

stop_virtual_display() {
  if [ -n "${XVFB_PID:-}" ]; then
    kill "$XVFB_PID" 2>/dev/null || true
    wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=
  fi
}
