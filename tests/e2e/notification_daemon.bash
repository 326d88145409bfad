# Sourced by the end-to-end tests of the desktop notifications: a real
# notification daemon (dunst) on a private session bus, and a record of every
# notification the widget sends to it.

# on_private_bus SCRIPT [ARGUMENT...]: runs the test script again on a private
# session bus, unless it runs on one already; skips without dbus-run-session or
# dunst. Called before lib.sh is sourced, with the script's own arguments.
on_private_bus() {
  [ -z "${SW_PRIVATE_BUS-}" ] || {
    rm -f "$SW_PRIVATE_BUS"
    return 0
  }
  command -v dbus-run-session >/dev/null && command -v dunst >/dev/null || {
    echo "SKIP: no dbus-run-session or dunst"
    exit 77
  }
  # The bus's socket lies in /dev/shm, which the widget over the fixed drives
  # shares with this side (its /tmp is a view that no socket can be reached through).
  local config
  config=$(mktemp -p /dev/shm spacewarden-bus.XXXXXX)
  sed 's#<listen>.*</listen>#<listen>unix:dir=/dev/shm</listen>#' /usr/share/dbus-1/session.conf >"$config"
  SW_PRIVATE_BUS=$config exec dbus-run-session --config-file="$config" -- bash "$@"
}

# start_notification_daemon [CONFIG]: dunst on the virtual display with CONFIG
# (its dunstrc text, empty by default), and dbus-monitor recording each Notify
# call into $PROGRAM_FOLDER/notify.log.
start_notification_daemon() {
  printf '%s' "${1-}" >"$PROGRAM_FOLDER/dunstrc"
  dunst -config "$PROGRAM_FOLDER/dunstrc" >"$PROGRAM_FOLDER/dunst.log" 2>&1 &
  EXTRA_PIDS+=($!)
  wait_until 20 dunst_up || fail "dunst did not come up on the private bus: $(cat "$PROGRAM_FOLDER/dunst.log")"
  dbus-monitor "type='method_call',interface='org.freedesktop.Notifications',member='Notify'" \
    >"$PROGRAM_FOLDER/notify.log" 2>&1 &
  EXTRA_PIDS+=($!)
  # It watches once it is a monitor, which costs it its name on the bus.
  wait_until 20 grep -q 'member=NameLost' "$PROGRAM_FOLDER/notify.log" ||
    fail "dbus-monitor did not start watching: $(cat "$PROGRAM_FOLDER/notify.log")"
}

# Asked before dunst owns its name, the bus would start another one without the display.
dunst_up() {
  [[ $(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications) == *true* ]]
}

# notices_sent: how many notifications the widget has sent (new or in place).
notices_sent() { grep -c 'member=Notify' "$PROGRAM_FOLDER/notify.log"; }

# last_notice: the last Notify call as dbus-monitor recorded it (its
# replaced id, body, actions and hints).
last_notice() { awk '/member=Notify/ { call = "" } { call = call $0 "\n" } END { printf "%s", call }' \
  "$PROGRAM_FOLDER/notify.log"; }
