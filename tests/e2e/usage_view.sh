#!/usr/bin/env bash
# The usage view of the real widget over fixed drives: /mnt/b holds folders
# big (60 MiB) and mid (30 MiB) and a file small.bin (12 MiB). From the menu of
# its line the view "使用状況 – /mnt/b" opens; on its tree map the largest tile
# of a folder is big's, at the top left, with big's share of the drive; its
# list, read as a screen reader reads it (AT-SPI), holds the entries biggest
# first with their sizes, shares and files; Return goes into big (its one file
# fills the map) and Backspace back up; Delete with a yes moves small.bin to the
# drive's own trash with a valid .trashinfo, and the map's and the list's
# shares grow as the sums drop.
source "$(dirname "$0")/accessibility_bus.sh"
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_accessibility_bus
cat >"$PROGRAM_FOLDER/inside.sh" <<'INSIDE'
mkdir /mnt/b/big /mnt/b/mid
head -c $((60 * 1048576)) /dev/zero >/mnt/b/big/one.bin
head -c $((24 * 1048576)) /dev/zero >/mnt/b/mid/x.bin
head -c $((6 * 1048576)) /dev/zero >/mnt/b/mid/y.bin
head -c $((12 * 1048576)) /dev/zero >/mnt/b/small.bin
exec "$(dirname "$0")/spacewarden"
INSIDE
start_widget "$1" "$PROGRAM_FOLDER/inside.sh"
# The drives as the widget sees them.
drives=/proc/$WIDGET_PID/root/mnt

# shot WINDOW FILE: the window as raw RGB; its size in WIDTH and HEIGHT.
shot() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -display "$DISPLAY" -window "$1" -depth 8 "rgb:$2"
}

# The third line is /mnt/b's: the menu opened on it is for that drive.
wait_until 20 shot "$WIDGET_WINDOW" "$PROGRAM_FOLDER/panel.rgb" || fail "no screenshot of the panel"
mapfile -t bands < <(python3 "$E2E_DIR/usage_map.py" lines "$PROGRAM_FOLDER/panel.rgb" "$WIDTH" "$HEIGHT")
[ "${#bands[@]}" -eq 3 ] || fail "the panel shows ${#bands[@]} lines, not 3"
eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
xdotool mousemove $((X + 20)) $((Y + bands[2])) click 3
wait_until 5 menu_open || fail "a right click on the line of /mnt/b opened no menu"
xdotool key u
wait_until 20 xdotool search --onlyvisible --name '^使用状況 – /mnt/b$' || fail "使用状況(U) opened no usage view of /mnt/b"
VIEW=$(xdotool search --onlyvisible --name '^使用状況 – /mnt/b$' | head -n 1)

# map_tiles: the map's outer folder tiles off a settled screenshot (two in a row alike).
map_tiles() {
  shot "$VIEW" "$PROGRAM_FOLDER/view.1" && shot "$VIEW" "$PROGRAM_FOLDER/view.2" &&
    cmp -s "$PROGRAM_FOLDER/view.1" "$PROGRAM_FOLDER/view.2" &&
    python3 "$E2E_DIR/usage_map.py" tiles "$PROGRAM_FOLDER/view.2" "$WIDTH" "$HEIGHT" | tail -n +2
}
# shows_tiles SHARES...: the outer folder tiles have these shares (±0.03), biggest
# first, the first at the map's top left.
shows_tiles() {
  local got
  got=$(map_tiles) || return 1
  python3 - "$got" "$@" <<'PY'
import sys
tiles = [line.split() for line in sys.argv[1].splitlines() if line.strip()]
wanted = [float(s) for s in sys.argv[2:]]
ok = len(tiles) == len(wanted) and all(abs(float(t[0]) - w) <= 0.03 for t, w in zip(tiles, wanted))
ok = ok and (not tiles or (int(tiles[0][1]) <= 2 and int(tiles[0][2]) <= 2))
sys.exit(0 if ok else 1)
PY
}

# read_list: the usage view's list as a screen reader reads it: its header,
# then one line a row, the cells after tabs.
read_list() {
  timeout 20 "$ATSPI_PYTHON" - <<'PY'
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
app = [a for a in desktop if a is not None and a.name == "spacewarden"][0]
def find(node):
    if node is None or node.getRoleName() in ("table", "tree table", "tree"):
        return node
    for child in node:
        found = find(child)
        if found is not None:
            return found
    return None
cells = [child.name for child in find(app)]
for row in range(0, len(cells), 4):
    print("\t".join(cells[row:row + 4]))
PY
}
# lists ROW...: the list reads the header, then these rows (cells split by tabs).
lists() {
  [ "$(read_list)" = "$(printf '%s\n' $'名前\tサイズ\t割合\tファイル数' "$@")" ]
}

# 60 of 103.4 MiB (the drive's 1.4 MiB file "used" beside), 30 of them.
wait_until 20 shows_tiles 0.580 0.290 || fail "the map does not show big and mid by size: $(map_tiles)"
wait_until 20 lists $'big\t60MB\t58.0%\t1' $'mid\t30MB\t29.0%\t2' $'small.bin\t12MB\t11.6%\t1' $'used\t1MB\t1.4%\t1' ||
  fail "the list reads
$(read_list)"
# The README's picture (scripts/usage_screenshot.sh): the view as it was just checked.
if [ -n "${SW_USAGE_SCREENSHOT:-}" ]; then
  eval "$(xdotool getwindowgeometry --shell "$VIEW")"
  convert -size "${WIDTH}x$HEIGHT" -depth 8 "rgb:$PROGRAM_FOLDER/view.2" +repage -strip "png:$SW_USAGE_SCREENSHOT" ||
    fail "the picture was not written"
fi

# No window manager gives the view the focus: the test does, with the pointer over it.
eval "$(xdotool getwindowgeometry --shell "$VIEW")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
xdotool windowfocus --sync "$VIEW"
xdotool key Return
wait_until 10 shows_tiles || fail "Return did not go into big (its file alone on the map): $(map_tiles)"
xdotool key BackSpace
wait_until 10 shows_tiles 0.580 0.290 || fail "Backspace did not go back up: $(map_tiles)"

# Down twice from big: small.bin; Delete asks, Alt+Y says yes.
xdotool key Down Down Delete
# The question is a window of the same title over the view.
asking() { [ "$(xdotool search --onlyvisible --name '^使用状況 – /mnt/b$' | wc -l)" -ge 2 ]; }
wait_until 10 asking || fail "Delete asked nothing"
xdotool key alt+y
# The trash is the user's as the widget runs: root in a user namespace of its own.
uid=$(id -u)
[[ $UNSHARE_OPTIONS == *--map-root-user* ]] && uid=0
trash=$drives/b/.Trash-$uid
wait_until 10 test -f "$trash/files/small.bin" || fail "small.bin is not in $trash/files"
[ ! -e "$drives/b/small.bin" ] || fail "small.bin is still on the drive"
info=$(cat "$trash/info/small.bin.trashinfo") || fail "no .trashinfo for small.bin"
[[ $info =~ ^\[Trash\ Info\]$'\n'Path=small.bin$'\n'DeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]] ||
  fail "the .trashinfo is not valid: $info"
# The sums drop: 60 and 30 of 91.4 MiB now.
wait_until 10 shows_tiles 0.656 0.328 || fail "the map's shares did not grow once small.bin left: $(map_tiles)"
wait_until 10 lists $'big\t60MB\t65.6%\t1' $'mid\t30MB\t32.8%\t2' $'used\t1MB\t1.6%\t1' ||
  fail "once small.bin left the list reads
$(read_list)"

stop_widget TERM
echo "usage view: passed"
