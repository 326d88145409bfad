#!/usr/bin/env bash
# The dialogs under a real window manager (openbox): the About box and the
# options dialog ask for no minimise or maximise and get no resize, and with the panel on
# top of every window the message of a link that cannot be opened stands over
# the About box it belongs to (the window manager's stacking order).
source "$(dirname "$0")/lib.sh"

command -v openbox >/dev/null || skip "no openbox"
command -v xprop >/dev/null || skip "no xprop"

start_virtual_display
start_window_manager "$PROGRAM_FOLDER/openbox.log" || fail "no window manager"

# Nothing on this desktop can open an address: the widget's search path holds
# every program of the machine's but the desktop's URL handler.
bin=$PROGRAM_FOLDER/bin
mkdir "$bin"
for folder in /usr/local/bin /usr/bin /bin /usr/sbin /sbin; do
  for program in "$folder"/*; do
    name=${program##*/}
    [ "$name" = xdg-open ] || [ -e "$bin/$name" ] || ln -s "$program" "$bin/$name"
  done
done

# The panel stays on top of every window.
mkdir -p "$(dirname "$SETTINGS_FILE")"
printf '[Spacewarden]\r\nFront=1\r\n' >"$SETTINGS_FILE"
PATH=$bin start_widget "$1"

# window_named TITLE: the widget's mapped windows of that title, one a line.
window_named() { xdotool search --onlyvisible --name "^$1\$"; }

# hex ID: a window id as xprop writes it.
hex() { printf '0x%x' "$1"; }

# allowed_actions WINDOW: what the window manager lets the user do with it.
allowed_actions() { xprop -id "$1" _NET_WM_ALLOWED_ACTIONS; }

# expect_fixed WINDOW WHAT: the window asks for no minimise and no maximise (its
# Motif hints), and the window manager offers neither resize nor maximise. (The
# minimise action openbox grants every dialog whatever it asks; it draws no
# button for it when the hints leave it out.)
expect_fixed() {
  wait_until 5 bash -c "xprop -id $1 _NET_WM_ALLOWED_ACTIONS | grep -q _NET_WM_ACTION_CLOSE" ||
    fail "the window manager gave $2 no actions"
  local actions hints functions
  actions=$(allowed_actions "$1")
  for action in MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE; do
    [[ $actions != *"_NET_WM_ACTION_$action"* ]] || fail "$2 offers $action: $actions"
  done
  # _MOTIF_WM_HINTS = flags, functions, decorations, ...: functions given (flag 1)
  # without "all" (1), minimise (8) or maximise (16).
  hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.* = //p' | tr -d ' ')
  functions=$(cut -d, -f2 <<<"$hints")
  (($(cut -d, -f1 <<<"$hints") & 1)) || fail "$2 gives its window manager no functions: $hints"
  ((!(functions & (1 | 8 | 16)))) || fail "$2 asks for minimise or maximise: $hints"
}

click_panel 3
wait_until 5 menu_open || fail "a right click on the panel opened no menu"
xdotool key a
wait_until 5 window_named 'バージョン情報' || fail "About opened no About box"
about=$(window_named 'バージョン情報' | head -n 1)
expect_fixed "$about" "the About box"

# The link: lblAdo at 1620, 1050 twips in the box, 108, 70 pixels at 96 dpi.
xdotool mousemove --window "$about" 112 74 click 1
# message_box: the widget's window titled "Spacewarden" that is not the panel.
message_box() { window_named Spacewarden | grep -vx "$WIDGET_WINDOW"; }
wait_until 10 message_box || fail "a link that cannot be opened showed no message"
box=$(message_box | head -n 1)
[[ $(xprop -id "$box" WM_TRANSIENT_FOR) == *"$(hex "$about")"* ]] ||
  fail "the message is not transient for the About box: $(xprop -id "$box" WM_TRANSIENT_FOR)"

# above LOWER UPPER: UPPER comes after LOWER in the stacking order (bottom first).
above() {
  xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | awk -v lower="$(hex "$1")" -v upper="$(hex "$2")" '
    { for (i = 1; i <= NF; i++) { if ($i == lower) l = i; if ($i == upper) u = i } }
    END { exit !(l && u && u > l) }'
}
stacking() { xprop -root _NET_CLIENT_LIST_STACKING; }
wait_until 5 above "$about" "$box" || fail "the message stands below the About box: $(stacking)"
above "$WIDGET_WINDOW" "$box" || fail "the message stands below the panel: $(stacking)"
above "$WIDGET_WINDOW" "$about" || fail "the About box stands below the panel"

xdotool key Return
wait_until 5 bash -c "! xdotool search --onlyvisible --name '^Spacewarden\$' | grep -vxq $WIDGET_WINDOW" ||
  fail "Return did not close the message"

click_panel 3
wait_until 5 menu_open || fail "a right click on the panel opened no menu"
xdotool key o
wait_until 5 window_named 'オプション' || fail "Options opened no options dialog"
expect_fixed "$(window_named 'オプション' | head -n 1)" "the options dialog"

click_panel 3
wait_until 5 menu_open || fail "a right click on the panel opened no menu"
xdotool key x
expect_clean_exit "Exit from the menu"
echo "dialog frames: passed"
