#!/usr/bin/env bash
# A drive whose statfs hangs (a network share whose server went away) under
# Wine: its line goes, and the menu still opens at once. The drive is E:, a FUSE
# file system (tests/e2e/slow_statfs_fs.cpp, built here for this machine) that
# hangs while its hang file exists.
source "$(dirname "$0")/lib.sh"

[ -e /dev/fuse ] || skip "no /dev/fuse: the hung drive needs a FUSE file system"
pkg-config --exists fuse3 || skip "no libfuse3 (libfuse3-dev) to build the hanging file system with"
fuse_fs=$WORK/slow_statfs_fs
# shellcheck disable=SC2046  # the flags are words
g++ -std=c++20 -O1 -o "$fuse_fs" "$REPO_DIR/tests/e2e/slow_statfs_fs.cpp" $(pkg-config --cflags --libs fuse3) ||
  fail "the hanging file system did not build"
share=$WORK/share
control=$WORK/control
mkdir "$share" "$control"
"$fuse_fs" "$share" "$control/hang" "$control/log" 2>"$control/fuse.err" &
EXTRA_PIDS+=($!)
wait_until 10 grep -q " $share .* fuse.slowshare " /proc/self/mountinfo ||
  fail "the FUSE file system did not mount: $(cat "$control/fuse.err")"
ln -s "$share" "$WINEPREFIX/dosdevices/e:"

# The letters of the lines shown (the driver asks no drive for its figures).
shows_lines() { [ "$(driver letters | tr -d '\r')" = "$1" ]; }
start_widget
wait_until 20 shows_lines CDE || fail "no line for E: before the hang"
read -r x y width height < <(driver rect | tr -d '\r')

# The first menu shown costs more than the next; let it be shown before the hang.
xdotool mousemove $((x + width / 2)) $((y + 5)) click 3
driver wait-menu 10 >/dev/null || fail "a right click opened no menu"
xdotool key Escape

touch "$control/hang"
wait_until 10 grep -q hangs "$control/log" || fail "the widget did not ask E: for its figures"
wait_until 20 shows_lines CD || fail "the hung drive E: kept its line"

xdotool mousemove $((x + width / 2)) $((y + 5)) click 3
driver wait-menu 0.5 >/dev/null || fail "a right click showed no menu within 500 ms while E: hangs"
xdotool key Escape
[ "$(tail -n 1 "$control/log")" = hangs ] || fail "E:'s statfs stopped hanging before the end of the test"
echo PASS
