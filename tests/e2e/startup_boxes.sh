#!/usr/bin/env bash
# A termination request while a message box of start-up is open ends the
# widget at once: nothing is there to save yet, and a logout or a service
# manager must not wait for someone to press OK. For each box of the start
# (a number too large for its key, a settings file that is a FIFO or a link to
# /dev/zero, a settings folder on a read-only mount, another account's link),
# SIGTERM, SIGINT and SIGHUP each end the process within 0.5 s, by the request
# itself, with the settings left as they were.
# A start that finds the single-instance lock kept by another process goes on
# within the bound (3 s), says so on stderr, and a request while it waits ends
# it at once as well.
source "$(dirname "$0")/lib.sh"

start_virtual_display
cp "$1" "$PROGRAM_FOLDER/spacewarden"
settings_folder=$(dirname "$SETTINGS_FILE")
mkdir -p "$settings_folder"

# What stands at the settings file's place: its entry and, for a file, its bytes.
settings_state() {
  stat -c '%i %F %u %a %s %N' "$SETTINGS_FILE"
  if [ -f "$SETTINGS_FILE" ]; then od -c "$SETTINGS_FILE"; fi
}

# prepare ROW: puts the row's settings in place; fails (status 1) when this
# machine cannot make it.
prepare() {
  rm -rf "$SETTINGS_FILE"
  case $1 in
    overflow) printf '[Spacewarden]\r\nSize=32768\r\n' >"$SETTINGS_FILE" ;;
    fifo) mkfifo "$SETTINGS_FILE" ;;
    zero) ln -s /dev/zero "$SETTINGS_FILE" ;;
    read-only) printf '[Spacewarden]\r\nTop=150\r\n' >"$SETTINGS_FILE" ;;
    others-link)
      printf '[Spacewarden]\r\nTop=150\r\n' >"$PROGRAM_FOLDER/elsewhere.ini"
      ln -s "$PROGRAM_FOLDER/elsewhere.ini" "$SETTINGS_FILE" && chown -h 65534:65534 "$SETTINGS_FILE" ;;
  esac
}

# start_row ROW: starts the widget over the row's settings, with the
# dispositions a terminal gives (a background job of this script would have
# SIGINT ignored); the read-only row in a mount namespace of its own in which
# the settings folder is mounted read-only.
start_row() {
  local start=(env --default-signal=INT,HUP "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden")
  if [ "$1" = read-only ]; then
    # shellcheck disable=SC2086  # the options are words
    start=(unshare $UNSHARE_OPTIONS --propagation private bash -c 'mount --bind -o ro "$1" "$1" && shift && exec "$@"'
      _ "$settings_folder" "${start[@]}")
  fi
  "${start[@]}" >>"$WIDGET_LOG" 2>&1 8>&- &
  WIDGET_PID=$!
}

# message_box: the widget's message box (a dialog titled "Spacewarden").
message_box() {
  local window
  for window in $(xdotool search --onlyvisible --name '^Spacewarden$' 2>/dev/null); do
    xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG && return 0
  done
  return 1
}

# ended PID: the process has ended (gone, or a zombie not yet waited for).
ended() { ! kill -0 "$1" 2>/dev/null || grep -q '^State:.*Z' "/proc/$1/status" 2>/dev/null; }

# expect_ended_by SIGNAL WHAT: the widget ends within 0.5 s of START_MS, by SIGNAL.
expect_ended_by() {
  within 500 "$2: the widget did not end" ended "$WIDGET_PID"
  local status=0 number
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  number=$(kill -l "$1")
  [ "$status" -eq $((128 + number)) ] || fail "$2: exit status $status, not that of SIG$1"
}

rows=(overflow fifo zero read-only)
# Only root can make a link another account's; elsewhere that row is left out.
if [ "$(id -u)" -eq 0 ] && [[ $UNSHARE_OPTIONS != *--map-root-user* ]]; then rows+=(others-link); fi
for row in "${rows[@]}"; do
  for signal in TERM INT HUP; do
    prepare "$row" || fail "$row: could not put the settings in place"
    before=$(settings_state)
    : >"$WIDGET_LOG"
    start_row "$row"
    wait_until 20 message_box || fail "$row: no message box came up"
    START_MS=$(now_ms)
    kill "-$signal" "$WIDGET_PID"
    expect_ended_by "$signal" "SIG$signal while the box of $row was open"
    [ "$(settings_state)" = "$before" ] || fail "$row: the settings changed"
  done
done

# The single-instance lock kept by another process of this account. A start
# leaves the lock file beside the socket; a process that keeps it holds every
# later start until the bound.
rm -f "$SETTINGS_FILE"
printf '[Spacewarden]\r\nTop=150\r\nLeft=150\r\n' >"$SETTINGS_FILE"
: >"$WIDGET_LOG"
start_widget "$1"
stop_widget TERM
lock=$(find "$XDG_RUNTIME_DIR" -name 'spacewarden-*.lock')
[ -n "$lock" ] || fail "the start left no lock file beside its socket"
# This script keeps it, on a descriptor of its own that no widget inherits.
exec 8>>"$lock"
flock -x 8 || fail "the lock was not taken"

# A request while the start waits for the lock ends it at once: the widget's
# main thread lets the requests through while it has the lock file open.
waits_for_the_lock() {
  local status=/proc/$WIDGET_PID/task/$WIDGET_PID/status blocked
  ls -l "/proc/$WIDGET_PID/fd" 2>/dev/null | grep -qF "$(basename "$lock")" || return 1
  blocked=$(sed -n 's/^SigBlk:\t*//p' "$status" 2>/dev/null)
  [ -n "$blocked" ] && (((16#$blocked & (1 << 14)) == 0))
}
start_row lock
wait_until 10 waits_for_the_lock || fail "the start did not wait for the lock"
START_MS=$(now_ms)
kill -TERM "$WIDGET_PID"
expect_ended_by TERM "SIGTERM while the start waited for the lock"

# Left to wait, the start goes on within the bound (3 s, and the start's own
# time: 2 s are generous), without single-instance.
: >"$WIDGET_LOG"
START_MS=$(now_ms)
start_row lock
within 5000 "the start held by the lock did not go on" xdotool search --onlyvisible --name '^Spacewarden$'
grep -qF "spacewarden runs without single-instance: $lock is held by another process for more than 3 s" "$WIDGET_LOG" ||
  fail "the start held by the lock did not say so"
kill -TERM "$WIDGET_PID"
expect_clean_exit "SIGTERM after the start held by the lock"
echo "startup boxes: passed"
