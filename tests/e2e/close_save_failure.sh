#!/usr/bin/env bash
# A close whose save fails: the widget says so on stderr and ends with a failure
# status instead of claiming success.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"

# No key can be written any more: a folder stands where the settings file was.
rm "$SETTINGS_FILE"
mkdir "$SETTINGS_FILE"

kill -TERM "$WIDGET_PID"
wait_until 20 bash -c "! kill -0 $WIDGET_PID" || fail "the widget did not end after SIGTERM"
status=0
wait "$WIDGET_PID" || status=$?
WIDGET_PID=
[ "$status" -ne 0 ] || fail "a failed save ended with status 0"
grep -q "書き込みできません。" "$WIDGET_LOG" || fail "stderr does not tell of the failed save"
echo "close save failure: passed"
