#!/usr/bin/env bash
# Another writer holds the settings file's lock when SIGTERM asks the widget to
# end: the close save gives up after its bounded wait, leaves the file as it
# was, says so on stderr, and the widget ends with status 1.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"

before=$(od -c "$SETTINGS_FILE")
# This script holds the lock, on a descriptor of its own, as a writer would.
exec 9>"$SETTINGS_FILE.~new.tmp"
flock -x 9 || fail "the lock was not taken"

kill -TERM "$WIDGET_PID"
wait_until 20 bash -c "! kill -0 $WIDGET_PID" || fail "the widget did not end after SIGTERM"
status=0
wait "$WIDGET_PID" || status=$?
WIDGET_PID=
[ "$status" -eq 1 ] || fail "exit status $status after a close save that could not be written"
[ "$(od -c "$SETTINGS_FILE")" = "$before" ] || fail "the settings file changed"
exec 9>&-
grep -q "spacewarden: 書き込みできません。 .*Volumewarden.ini" "$WIDGET_LOG" || fail "the failed save was not reported on stderr"
echo "close save under a held lock: passed"
