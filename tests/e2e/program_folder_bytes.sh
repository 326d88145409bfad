#!/usr/bin/env bash
# The real widget starts from a program folder whose name is not UTF-8 (the
# Latin-1 "café"), finds its folder by its bytes and keeps its settings there.
source "$(dirname "$0")/lib.sh"

move_program_folder "$PROGRAM_FOLDER-caf"$'\xe9'

start_virtual_display
start_widget "$1"
[ "$(cat "$SETTINGS_FILE")" = $'[Spacewarden]\r' ] || fail "first run: no settings file in the program folder"
stop_widget TERM
grep -q "^Size=" "$SETTINGS_FILE" || fail "the settings were not saved in the program folder"

start_widget "$1"
stop_widget TERM
echo "program folder bytes: passed"
