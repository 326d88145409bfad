#!/usr/bin/env bash
# A drive whose statfs hangs, as a network share does when its server has gone: a
# FUSE file system with the source host:/export, mounted in a private mount
# namespace so that nothing else on the machine sees it. While its statfs hangs,
# the widget drops the drive's line, opens its menu at once on a right click,
# and on SIGTERM its window goes and its settings are saved within a second.
# Then the process ends as the kernel ends the hung call: at once where the file
# system honours the kernel's interrupt, only when the call returns where it
# ignores it. (The bounds are longer in the sanitizer build: see deadline_ms.)
set -euo pipefail

# skip WHY: nothing to test on this machine; under CI that is a failure.
skip() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $*" >&2
    exit 1
  fi
  echo "SKIP: $*"
  exit 77
}

[ -e /dev/fuse ] || skip "no /dev/fuse: the hung drive needs a FUSE file system"
[ -n "${SLOW_STATFS_FS:-}" ] || skip "built without libfuse3 (libfuse3-dev)"
if [ -z "${HUNG_DRIVE_NAMESPACE:-}" ]; then
  unshare -m true 2>/dev/null || skip "no private mount namespace here (needs root)"
  exec env HUNG_DRIVE_NAMESPACE=1 unshare -m --propagation private bash "$0" "$@"
fi

source "$(dirname "$0")/lib.sh"

SHARES=()
FOLDERS=()
trap 'e2e_cleanup; for s in "${SHARES[@]}"; do umount -l "$s" 2>/dev/null || true; done; rm -rf "${FOLDERS[@]}"' EXIT
start_virtual_display

window_height() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  echo "$HEIGHT"
}
shorter() { [ "$(window_height)" -lt "$LINES_HEIGHT" ]; }
window_gone() { ! xdotool search --onlyvisible --name '^Spacewarden$'; }
settings_saved() {
  for key in Top Left Font Fore Back Itar Bold Size; do grep -q "^$key=" "$SETTINGS_FILE" || return 1; done
}
widget_ended() { ! kill -0 "$WIDGET_PID" 2>/dev/null; }
still_hangs() { [ "$(tail -n 1 "$CONTROL/log")" = hangs ]; }

# close_while_hung MODE: the widget over a share whose file system MODE
# (honours or ignores) the kernel's interrupt, closed by SIGTERM while the
# share's statfs hangs.
close_while_hung() {
  local mode=$1 share fs_pid status=0
  share=$(mktemp -d)
  CONTROL=$(mktemp -d)
  SHARES+=("$share")
  FOLDERS+=("$share" "$CONTROL")
  "$SLOW_STATFS_FS" "$mode" "$share" "$CONTROL/hang" "$CONTROL/log" 2>"$CONTROL/fuse.err" &
  fs_pid=$!
  EXTRA_PIDS+=("$fs_pid")
  wait_until 10 grep -q " $share .* fuse.slowshare host:/export " /proc/self/mountinfo ||
    fail "$mode: the FUSE file system did not mount: $(cat "$CONTROL/fuse.err")"

  # The share stays a drive among the fixed ones the widget runs over.
  export FIXED_DRIVES_KEEP=$share
  start_widget "$WIDGET_BINARY"
  LINES_HEIGHT=$(window_height)

  # The first menu shown costs more than the next; let it be shown before the hang.
  click_panel 3
  wait_until 5 menu_open || fail "$mode: a right click on the panel opened no menu"
  xdotool key Escape
  wait_until 5 menu_closed || fail "$mode: Esc did not dismiss the menu"

  touch "$CONTROL/hang"
  wait_until 5 grep -q hangs "$CONTROL/log" || fail "$mode: the widget did not ask the share for its figures"
  wait_until 5 shorter || fail "$mode: the hung drive kept its line (window $LINES_HEIGHT pixels high)"

  START_MS=$(now_ms)
  click_panel 3
  within 500 "$mode: a right click mapped no menu while a drive hangs" menu_open
  xdotool key Escape
  wait_until 5 menu_closed || fail "$mode: Esc did not dismiss the menu"

  still_hangs || fail "$mode: the share's statfs stopped hanging before the close"
  # The close save writes the file anew.
  rm "$SETTINGS_FILE"
  START_MS=$(now_ms)
  kill -TERM "$WIDGET_PID"
  within 1000 "$mode: the window did not go after SIGTERM while a drive hangs" window_gone
  within 1000 "$mode: the settings were not saved after SIGTERM while a drive hangs" settings_saved
  local closed_ms=$(($(now_ms) - START_MS))
  case $mode in
    honours)
      within 1000 "$mode: the widget did not end after SIGTERM while a drive hangs" widget_ended
      wait_until 5 grep -q interrupted "$CONTROL/log" || fail "$mode: the hung call was not interrupted"
      kill -0 "$fs_pid" || fail "$mode: the file system ended instead of answering the interrupt"
      ;;
    ignores)
      # Its reader thread stays in the call, so the process stays until it returns.
      still_hangs || fail "$mode: the share's statfs gave up although it ignores interrupts"
      widget_ended && fail "$mode: the widget ended while its call still hung in a file system that ignores interrupts"
      rm "$CONTROL/hang"
      wait_until 20 widget_ended || fail "$mode: the widget did not end when its hung call returned"
      ;;
  esac
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  [ "$status" -eq 0 ] || fail "$mode: exit status $status after SIGTERM"
  # Gone before the next case, whose fixed drives must not list it (umount asks
  # for its figures first).
  rm -f "$CONTROL/hang"
  umount "$share"
  echo "hung drive, file system that $mode interrupts: window gone and settings saved $closed_ms ms after SIGTERM"
}

WIDGET_BINARY=$1
close_while_hung honours
close_while_hung ignores
echo "hung drive: passed"
