#!/usr/bin/env bash
# A screen reader's view of the notification-area icon, over AT-SPI on a session
# bus of the test's own, with an XEmbed tray (trayer) that docks the icon: the
# application lists the icon once, as a push button named "Spacewarden" beside
# the panel's list, and described by the tip's other lines (a low drive's);
# its press raises the widget as a left click on the icon does, and its menu
# action opens the widget's menu as a right click does.
source "$(dirname "$0")/accessibility_bus.sh"
source "$(dirname "$0")/lib.sh"

start_virtual_display
start_accessibility_bus
# /mnt/b is low from the start (about 49 MB of 700 MB free), which is told in
# the tip but not notified of.
cat >"$PROGRAM_FOLDER/low_drive.sh" <<'INSIDE'
fallocate -l 650M /mnt/b/filled
exec "$(dirname "$0")/spacewarden"
INSIDE
start_widget "$1" "$PROGRAM_FOLDER/low_drive.sh"
# The tray comes up after the widget, above it (there is no window manager).
start_tray
wait_until 20 tray_icon || fail "no icon in the notification area"
read -r icon_id _ < <(tray_icon)
panel_id=$(printf '0x%x' "$(tray_panel)")
widget_id=$(printf '0x%x' "$WIDGET_WINDOW")
higher "$panel_id" "$widget_id" || fail "the tray should have come up above the widget"

# atspi_tray [ACTION]: the application's children, one line each: role, name,
# description, number of children, whether its parent is the application and its index
# there is its place, and its actions; with ACTION, then does that action of the
# one push button.
atspi_tray() {
  timeout 20 "$ATSPI_PYTHON" - "$@" <<'PY'
import sys
import pyatspi
desktop = pyatspi.Registry.getDesktop(0)
apps = [app for app in desktop if app is not None and app.name == "spacewarden"]
assert len(apps) == 1, [app.name for app in desktop if app is not None]
app = apps[0]
buttons = []
# AT-SPI's role names differ between its versions ("push button", "button"): the role's own value tells.
def role_of(child):
    return "push button" if child.getRole() == pyatspi.ROLE_PUSH_BUTTON else child.getRoleName()
for index, child in enumerate(app):
    actions = child.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    placed = child.parent == app and child.getIndexInParent() == index
    print("\t".join([role_of(child), child.name, child.description, str(child.childCount), str(placed),
                     " ".join(names)]))
    if child.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        buttons.append((child, names))
if len(sys.argv) > 1:
    assert len(buttons) == 1, len(buttons)
    button, names = buttons[0]
    assert button.queryAction().doAction(names.index(sys.argv[1]))
PY
}

expected=$(printf '%s\t%s\t%s\t%s\t%s\t%s\n' "list" "Spacewarden" "" 3 True "SetFocus" \
  "push button" "Spacewarden" "/mnt/b: 少ない" 0 True "Press ShowMenu")
listed_as_expected() { [ "$(atspi_tray)" = "$expected" ]; }
# The bridge registers the application a little after the window is mapped.
wait_until 20 listed_as_expected || fail "over AT-SPI the application lists
$(atspi_tray)
and not
$expected"

# The icon's press does what a left click on it does: it raises the widget.
atspi_tray Press >/dev/null || fail "the icon's press action could not be done"
wait_until 5 higher "$widget_id" "$panel_id" || fail "the icon's press action did not raise the widget"

# Its menu action does what a right click does: it opens the widget's menu, a
# window of the program's besides the widget and the icon.
menu_open() { [ -n "$(menus_beside_icon "$icon_id")" ]; }
menu_gone() { ! menu_open; }
menu_open && fail "a menu is open before the icon's menu action"
atspi_tray ShowMenu >/dev/null || fail "the icon's menu action could not be done"
wait_until 5 menu_open || fail "the icon's menu action opened no menu"
xdotool key Escape
wait_until 5 menu_gone || fail "Esc did not dismiss the menu the icon's menu action opened"

stop_widget TERM
echo "tray screen reader: passed"
