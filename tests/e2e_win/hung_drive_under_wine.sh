#!/usr/bin/env bash
# A drive whose statfs hangs (a network share whose server went away) under
# Wine: its line goes, and the menu still opens at once. The drive is E:, a FUSE
# file system (tests/e2e/slow_statfs_fs.cpp, built here for this machine) that
# hangs while its hang file exists.
source "$(dirname "$0")/lib.sh"

[ -e /dev/fuse ] || lacking "no /dev/fuse: the hung drive needs a FUSE file system"
pkg-config --exists fuse3 || lacking "no libfuse3 (libfuse3-dev) to build the hanging file system with"
fuse_fs=$WORK/slow_statfs_fs
# shellcheck disable=SC2046  # the flags are words
g++ -std=c++20 -O1 -o "$fuse_fs" "$REPO_DIR/tests/e2e/slow_statfs_fs.cpp" $(pkg-config --cflags --libs fuse3) ||
  fail "the hanging file system did not build"
share=$WORK/share
control=$WORK/control
mkdir "$share" "$control"
"$fuse_fs" honours "$share" "$control/hang" "$control/log" 2>"$control/fuse.err" &
fuse_pid=$!
# Killed outright, the file system fails the statfs it holds, and the widget's
# reader waiting on it ends with the rest.
trap 'kill -KILL $fuse_pid 2>/dev/null; e2e_win_cleanup' EXIT
wait_until 10 grep -q " $share .* fuse.slowshare " /proc/self/mountinfo ||
  fail "the FUSE file system did not mount: $(cat "$control/fuse.err")"
ln -s "$share" "$WINEPREFIX/dosdevices/e:"

# The letters of the lines shown (the driver asks no drive for its figures).
shows_lines() { [ "$(driver texts | cut -c 1 | tr -d '\r\n')" = "$1" ]; }
start_widget
wait_until 20 shows_lines CDE || fail "no line for E: before the hang"
read -r x y width height < <(driver rect | tr -d '\r')

# While E: hangs, a Windows program that opens a file on it when no handle on
# it is open stops Wine's server (docs/windows-build.md): from here on the panel
# is watched from outside, by no Windows program of the test's own.
panel_window=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)
panel_height() {
  eval "$(xdotool getwindowgeometry --shell "$panel_window")"
  echo "$HEIGHT"
}
[ "$(panel_height)" -eq "$height" ] || fail "the panel's X window is not the panel the driver found"
# The menu is a window of the widget's own beside the panel.
shown_windows() { xdotool search --onlyvisible --class spacewarden.exe | wc -l; }
windows_without_menu=$(shown_windows)
menu_open() { [ "$(shown_windows)" -gt "$windows_without_menu" ]; }

# The first menu shown costs more than the next; let it be shown before the hang.
xdotool mousemove $((x + width / 2)) $((y + 5)) click 3
wait_until 10 menu_open || fail "a right click opened no menu"
xdotool key Escape
menu_closed() { ! menu_open; }
wait_until 10 menu_closed || fail "Esc did not close the menu"

touch "$control/hang"
wait_until 10 grep -q hangs "$control/log" || fail "the widget did not ask E: for its figures"
shorter() { [ "$(panel_height)" -lt "$height" ]; }
wait_until 20 shorter || fail "the hung drive E: kept its line (the panel stayed $height pixels high)"

now_ms() { date +%s%3N; }
start=$(now_ms)
xdotool mousemove $((x + width / 2)) $((y + 5)) click 3
until menu_open; do
  (($(now_ms) - start <= 500)) || fail "a right click showed no menu within 500 ms while E: hangs"
  sleep 0.02
done
xdotool key Escape
[ "$(tail -n 1 "$control/log")" = hangs ] || fail "E:'s statfs stopped hanging before the end of the test"
echo PASS
