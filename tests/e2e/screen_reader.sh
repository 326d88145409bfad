#!/usr/bin/env bash
# A screen reader's view of the panel from outside, over AT-SPI on a session bus
# of the test's own: the application holds one list named "Spacewarden" whose
# items are exactly the shown drive lines, each static text named by its caption;
# no unused slot, no nameless frame. A line's name change is told once for each
# change of its caption, and not for a change of free space too small to show.
source "$(dirname "$0")/accessibility_bus.sh"
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_accessibility_bus
# The widget over its fixed drives, with a helper in their namespace that fills
# /mnt/b to the size a request file names, one request after the other.
cp "$1" "$PROGRAM_FOLDER/spacewarden"
"$E2E_DIR/fixed_drives.sh" bash -c '
  folder=$1
  (
    for step in 1 2 3; do
      until [ -e "$folder/fill.$step" ]; do sleep 0.1; done
      fallocate -l "$(cat "$folder/fill.$step")" /mnt/b/filled
    done
  ) &
  exec "$folder/spacewarden"' _ "$PROGRAM_FOLDER" >>"$WIDGET_LOG" 2>&1 &
WIDGET_PID=$!
wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"

# read_panel: the panel's role and name, then one line per item: role, a tab, name.
read_panel() {
  timeout 20 "$ATSPI_PYTHON" - <<'PY'
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
apps = [app for app in desktop if app is not None and app.name == "spacewarden"]
assert len(apps) == 1, [app.name for app in desktop if app is not None]
panels = [child for child in apps[0] if child is not None and child.name == "Spacewarden"]
assert len(panels) == 1, [(child.getRoleName(), child.name) for child in apps[0] if child is not None]
panel = panels[0]
print(panel.getRoleName() + "\t" + panel.name)
for item in panel:
    print(item.getRoleName() + "\t" + item.name)
PY
}

expected=$(printf '%s\t%s\n' "list" "Spacewarden" \
  "label" "/ドライブ容量：2GB/2GB" "label" "/mnt/a ドライブ容量：3GB/3GB" "label" "/mnt/b ドライブ容量：699MB/700MB")
# The bridge registers the application a little after the window is mapped.
wait_until 20 read_panel || true
seen=$(read_panel) || fail "the panel could not be read over AT-SPI"
[ "$seen" = "$expected" ] || fail "over AT-SPI the panel reads
$seen
and not
$expected"

# name_changes: fills /mnt/b by 100 MB, then by one page more (the same whole
# megabytes: no line changes), then to 200 MB, and prints the names the labels
# were told to take, until the last fill's has come.
name_changes() {
  timeout 30 "$ATSPI_PYTHON" - "$PROGRAM_FOLDER" <<'PY'
import os
import sys
import pyatspi
from gi.repository import GLib

folder = sys.argv[1]
megabyte = 1024 * 1024
fills = [100 * megabyte, 100 * megabyte + 4096, 200 * megabyte]
told = []

def request(step):
    with open(f"{folder}/fill.{step}.part", "w") as part:
        part.write(str(fills[step - 1]))
    os.rename(f"{folder}/fill.{step}.part", f"{folder}/fill.{step}")

def on_name(event):
    if event.source is None or event.source.getRoleName() != "label":
        return
    told.append(event.source.name)
    print(event.source.name, flush=True)
    if len(told) == 1:
        request(2)
        # The third fill waits for two rounds of the reader, so that a name
        # change the page's fill caused would come before the third's; the
        # wait never makes the test fail, it only gives a wrong change room.
        GLib.timeout_add(2500, lambda: request(3) and False)
    if event.source.name.endswith("：499MB/700MB"):
        pyatspi.Registry.stop()

pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
GLib.idle_add(lambda: request(1) and False)
pyatspi.Registry.start()
PY
}
told=$(name_changes) || true
[ "$(wc -l <<<"$told")" = 2 ] || fail "two captions changed, but the names told were:
$told"
[[ $told == "/mnt/b ドライブ容量：599MB/700MB"$'\n'"/mnt/b ドライブ容量：499MB/700MB" ]] ||
  fail "the names told were not /mnt/b's two new captions:
$told"

stop_widget TERM
echo "screen reader: passed"
