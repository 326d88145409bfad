#!/usr/bin/env bash
# One widget per account and settings file: a second start brings the running
# widget's window up above the window covering it and ends with status 0, without
# a window of its own and without touching the settings; a widget killed outright
# leaves its socket behind, and the next start runs all the same; something else
# in the socket's place is left alone, and the widget runs and says why; where
# another account holds the widget's own folder in the temporary folder, the
# channel is in the account's cache folder instead, and says so.
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_widget "$1"
widget_id=$(printf '0x%x' "$WIDGET_WINDOW")

# A window comes up over the widget (no window manager: it is mapped on top).
xmessage -name cover -geometry 400x300+0+0 cover &
EXTRA_PIDS+=($!)
wait_until 10 xdotool search --onlyvisible --classname '^cover$' || fail "the covering window did not come up"
cover_id=$(printf '0x%x' "$(xdotool search --onlyvisible --classname '^cover$' | head -n 1)")
higher "$cover_id" "$widget_id" || fail "the covering window should be above the widget"

settings_before=$(cat "$SETTINGS_FILE")
status=0
timeout 20 "$PROGRAM_FOLDER/spacewarden" || status=$?
[ "$status" -eq 0 ] || fail "the second start ended with status $status"
wait_until 5 higher "$widget_id" "$cover_id" || fail "the second start did not bring the widget up"
[ "$(xdotool search --onlyvisible --name '^Spacewarden$' | wc -l)" -eq 1 ] || fail "more than one widget window"
[ "$(cat "$SETTINGS_FILE")" = "$settings_before" ] || fail "the second start changed the settings file"
kill -0 "$WIDGET_PID" || fail "the first widget ended"

# Killed outright, the widget leaves its socket; the next start takes it over and
# answers later starts itself.
kill -KILL "$WIDGET_PID"
wait "$WIDGET_PID" 2>/dev/null || true
WIDGET_PID=
[ -n "$(find "$XDG_RUNTIME_DIR" -type s)" ] || fail "the killed widget left no socket to test with"
start_widget "$1"
timeout 20 "$PROGRAM_FOLDER/spacewarden" || fail "a later start did not hand over to the widget started after the kill"
kill -0 "$WIDGET_PID" || fail "the widget started after the kill ended"
socket=$(find "$XDG_RUNTIME_DIR" -type s)
stop_widget TERM

# Whatever stands in the socket's place without being this account's socket, or
# in the place of the widget's own folder when the runtime folder will not do,
# is neither used nor removed: the widget says why on stderr and runs without
# single-instance, and a second start runs beside it instead of being stopped.
export TMPDIR=$PROGRAM_FOLDER/tmp
mkdir "$TMPDIR"
own_folder=$TMPDIR/spacewarden-$(id -u)

# hostile_place ROW: puts the row's thing in place and prints the path that
# must be left as it is and what the widget says of it.
hostile_place() {
  case $1 in
    folder) mkdir "$socket" && echo "$socket|is a folder" ;;
    file) echo precious >"$socket" && echo "$socket|is a regular file" ;;
    link) ln -s "$SETTINGS_FILE" "$socket" && echo "$socket|is a symbolic link" ;;
    others-socket)
      python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' "$socket" &&
        chown 65534:65534 "$socket" && echo "$socket|is a socket of uid 65534" ;;
    others-folders)
      # The runtime folder and the temporary folder's place for the widget's own
      # both belong to another account, who got there first: the channel goes
      # to the account's cache folder, where nobody else can make anything.
      chown 65534:65534 "$XDG_RUNTIME_DIR" && mkdir -m 700 "$own_folder" && chown 65534:65534 "$own_folder" &&
        echo "$own_folder|belongs to uid 65534, so it is not this account's own folder; the single-instance channel is in $XDG_CACHE_HOME/spacewarden-channel-$(hostname) instead" ;;
  esac
}

rows=(folder file link)
# Only root can make a file another account's; elsewhere those rows are left out.
if [ "$(id -u)" -eq 0 ]; then rows+=(others-socket others-folders); fi
for row in "${rows[@]}"; do
  IFS='|' read -r kept said < <(hostile_place "$row")
  [ -n "$kept" ] || fail "$row: could not put the thing in place"
  before=$(stat -c '%i %F %u %a %s' "$kept")
  start_widget "$1"
  if [ "$row" = others-folders ]; then
    grep -qF "spacewarden: $kept $said" "$WIDGET_LOG" || fail "$row: the widget did not say where its channel is"
    timeout 20 "$PROGRAM_FOLDER/spacewarden" || fail "$row: a later start did not hand over to the widget"
  else
    grep -qF "spacewarden runs without single-instance: $kept $said" "$WIDGET_LOG" ||
      fail "$row: the widget did not say why it runs without single-instance"
  fi
  if [ "$row" = folder ]; then
    "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 &
    EXTRA_PIDS+=($!)
    two_windows() { [ "$(xdotool search --onlyvisible --name '^Spacewarden$' | wc -l)" -eq 2 ]; }
    wait_until 20 two_windows || fail "a second start beside the folder in the socket's place did not run"
    kill "${EXTRA_PIDS[-1]}"
    wait "${EXTRA_PIDS[-1]}" || true
  fi
  stop_widget TERM
  [ "$(stat -c '%i %F %u %a %s' "$kept")" = "$before" ] || fail "$row: the widget changed $kept"
  rm -rf "$socket" "$own_folder"
  chown "$(id -u):$(id -g)" "$XDG_RUNTIME_DIR"
done
echo "single instance: passed"
