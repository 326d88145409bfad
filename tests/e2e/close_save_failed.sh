#!/usr/bin/env bash
# A close whose save cannot be written, for each way a save fails: a folder
# where the settings file was, and another writer holding the file's lock (the
# save gives up after its bounded wait). Each time the widget says so on
# stderr, ends with status 1 instead of claiming success, and leaves what it
# found as it was.
source "$(dirname "$0")/lib.sh"

start_virtual_display

# What stands at the settings file's place: its entry and, for a file, its bytes.
settings_state() {
  ls -lad --time-style=full-iso "$SETTINGS_FILE"
  if [ -f "$SETTINGS_FILE" ]; then od -c "$SETTINGS_FILE"; fi
}

# Starts the widget, makes its save fail the way `$1` names, asks it to end,
# and checks how it ended.
close_with_failed_save() {
  : >"$WIDGET_LOG"
  start_widget "$PROGRAM"
  case $1 in
    folder)
      rm "$SETTINGS_FILE"
      mkdir "$SETTINGS_FILE"
      ;;
    lock)
      # This script holds the lock, on a descriptor of its own, as a writer would.
      exec 9>"$SETTINGS_FILE.~new.tmp"
      flock -x 9 || fail "the lock was not taken"
      ;;
  esac
  local before
  before=$(settings_state)

  kill -TERM "$WIDGET_PID"
  wait_until 20 bash -c "! kill -0 $WIDGET_PID" || fail "$1: the widget did not end after SIGTERM"
  local status=0
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  [ "$status" -eq 1 ] || fail "$1: exit status $status after a close save that could not be written"
  [ "$(settings_state)" = "$before" ] || fail "$1: the settings file changed"
  grep -q "spacewarden: 書き込みできません。 .*Volumewarden.ini" "$WIDGET_LOG" ||
    fail "$1: the failed save was not reported on stderr"

  case $1 in
    folder) rmdir "$SETTINGS_FILE" && printf '[Spacewarden]\r\n' >"$SETTINGS_FILE" ;;
    lock) exec 9>&- ;;
  esac
}

PROGRAM=$1
close_with_failed_save lock
close_with_failed_save folder
echo "close save failed: passed"
