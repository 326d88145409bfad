#!/usr/bin/env bash
# A drive whose statfs hangs, as a network share does when its server has gone: a
# FUSE file system with the source host:/export, mounted in a private mount
# namespace so that nothing else on the machine sees it. While its statfs hangs,
# the widget drops the drive's line, opens its menu at once on a right click, and
# ends within a second of SIGTERM with its settings saved.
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

share=$(mktemp -d)
control=$(mktemp -d)
trap 'e2e_cleanup; umount -l "$share" 2>/dev/null || true; rm -rf "$share" "$control"' EXIT

"$SLOW_STATFS_FS" "$share" "$control/hang" "$control/log" 2>"$control/fuse.err" &
EXTRA_PIDS+=($!)
wait_until 10 grep -q " $share .* fuse.slowshare host:/export " /proc/self/mountinfo ||
  fail "the FUSE file system did not mount: $(cat "$control/fuse.err")"

start_virtual_display
# The share stays a drive among the fixed ones the widget runs over.
export FIXED_DRIVES_KEEP=$share
start_widget "$1"
window_height() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  echo "$HEIGHT"
}
lines_height=$(window_height)

# The first menu shown costs more than the next; let it be shown before the hang.
click_panel 3
wait_until 5 menu_open || fail "a right click on the panel opened no menu"
xdotool key Escape
wait_until 5 menu_closed || fail "Esc did not dismiss the menu"

touch "$control/hang"
wait_until 5 grep -q hangs "$control/log" || fail "the widget did not ask the share for its figures"
shorter() { [ "$(window_height)" -lt "$lines_height" ]; }
wait_until 5 shorter || fail "the hung drive kept its line (window $lines_height pixels high)"

start=$(now_ms)
click_panel 3
until menu_open; do
  (($(now_ms) - start <= 500)) || fail "a right click mapped no menu within 500 ms while a drive hangs"
  sleep 0.02
done
xdotool key Escape
wait_until 5 menu_closed || fail "Esc did not dismiss the menu"

[ "$(tail -n 1 "$control/log")" = hangs ] || fail "the share's statfs stopped hanging before the close"
start=$(now_ms)
kill -TERM "$WIDGET_PID"
while kill -0 "$WIDGET_PID" 2>/dev/null; do
  (($(now_ms) - start <= 1000)) || fail "the widget did not end within 1 s of SIGTERM while a drive hangs"
  sleep 0.02
done
status=0
wait "$WIDGET_PID" || status=$?
WIDGET_PID=
[ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
for key in Top Left Font Fore Back Itar Bold Size; do
  grep -q "^$key=" "$SETTINGS_FILE" || fail "key $key missing after close"
done
echo "hung drive: passed (ended $(($(now_ms) - start)) ms after SIGTERM)"
