#!/usr/bin/env bash
# SIGTERM, SIGINT or SIGHUP sent while the widget is still starting, from the
# moment its main function holds them back, waits until its handler is in place,
# which then closes the window in order: every such start ends with status 0 and
# the settings saved, never by the signal itself. (Before main, while the system
# loads the libraries, a signal ends the process as it would any program's; no
# settings have been read then. This test sends none that early.)
# Started with SIGHUP and SIGINT ignored (`nohup spacewarden &` from a script),
# the widget keeps them ignored and runs on after either.
source "$(dirname "$0")/lib.sh"

start_virtual_display
cp "$1" "$PROGRAM_FOLDER/spacewarden"

# The three requests in the masks of /proc/PID/status: SIGHUP 1, SIGINT 2, SIGTERM 15.
readonly REQUESTS=$(((1 << 0) | (1 << 1) | (1 << 14)))

# read_start_state PID: sets STATE to "held" while the widget's main thread
# blocks the requests and nothing else (a thread library blocks every signal
# for a moment while it starts a thread), to "caught" once it has handlers for
# them, and empties it before either (while the system loads the widget's
# libraries, or the process is still the shell or env that starts the widget);
# read in this shell, without a fork, to catch the short moment. CAUGHT and
# IGNORED get the masks of the signals the widget catches and ignores.
read_start_state() {
  local key value name= blocked=0 caught=0
  CAUGHT=0 IGNORED=0
  while read -r key value; do
    case $key in
      Name:) name=$value ;;
      SigBlk:) blocked=$((16#$value)) ;;
      SigCgt:) caught=$((16#$value)) CAUGHT=$caught ;;
      SigIgn:) IGNORED=$((16#$value)) ;;
    esac
  done <"/proc/$1/status" 2>/dev/null || true
  STATE=
  if [ "$name" != spacewarden ]; then
    return 0
  elif ((blocked == REQUESTS)); then
    STATE=held
  elif (((caught & REQUESTS) == REQUESTS)); then
    STATE=caught
  fi
}

rounds=30 held_rounds=0
signals=(TERM INT HUP)
for ((round = 0; round < rounds; round++)); do
  signal=${signals[round % 3]}
  rm -f "$SETTINGS_FILE"
  # With the dispositions a terminal gives (a background job of this script
  # would start with SIGINT ignored).
  env --default-signal=INT,HUP "$PROGRAM_FOLDER/spacewarden" &
  WIDGET_PID=$!
  # As soon as start-up holds the requests back (or, on a round where this loop
  # came too late, has its handlers), the signal goes.
  STATE=
  for ((poll = 0; poll < 100000; poll++)); do
    read_start_state "$WIDGET_PID"
    [ -n "$STATE" ] && break
  done
  [ -n "$STATE" ] || fail "round $round: the widget neither held the requests back nor caught them"
  kill "-$signal" "$WIDGET_PID"
  [ "$STATE" = held ] && held_rounds=$((held_rounds + 1))
  expect_clean_exit "SIG$signal during start-up (round $round, requests $STATE)"
  for key in Top Left Font Fore Back Itar Bold Size; do
    grep -q "^$key=" "$SETTINGS_FILE" || fail "round $round: key $key missing after SIG$signal"
  done
done
# A start-up that never holds the requests back would pass the rounds above
# only by coming too late each time.
[ "$held_rounds" -gt 0 ] || fail "no signal arrived while start-up held the requests back"

# As nohup starts it in the background of a script: SIGHUP and SIGINT ignored.
# An ignored signal is dropped when it is sent, so the masks show it cannot end
# the widget; that it runs on after both shows nothing else took them.
trap '' HUP
"$PROGRAM_FOLDER/spacewarden" &
WIDGET_PID=$!
trap - HUP
wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget started by nohup mapped no window"
read_start_state "$WIDGET_PID"
readonly HUP_AND_INT=$(((1 << 0) | (1 << 1))) TERM_ONLY=$((1 << 14))
(((CAUGHT & REQUESTS) == TERM_ONLY)) || fail "the widget started by nohup catches $CAUGHT of the requests, not SIGTERM alone"
(((IGNORED & HUP_AND_INT) == HUP_AND_INT)) || fail "the widget started by nohup no longer ignores SIGHUP and SIGINT"
kill -HUP "$WIDGET_PID"
kill -INT "$WIDGET_PID"
xdotool search --onlyvisible --name '^Spacewarden$' >/dev/null || fail "the window went after SIGHUP and SIGINT"
kill -0 "$WIDGET_PID" || fail "the widget started by nohup ended on SIGHUP or SIGINT"
stop_widget TERM
echo "early termination: passed ($held_rounds of $rounds signals arrived while held back; SIGHUP and SIGINT ignored under nohup)"
