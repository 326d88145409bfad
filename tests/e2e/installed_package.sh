#!/usr/bin/env bash
# The Debian package made from this build tree: lintian finds no errors, the
# desktop entry and the AppStream data are valid, and the widget unpacked from
# it starts from a read-only /usr/bin, keeps its settings in the user's own
# settings folder and writes nothing into the installed tree.
source "$(dirname "$0")/lib.sh"

[ -f "${SW_BUILD_DIR:-}/CPackConfig.cmake" ] || fail "SW_BUILD_DIR names no build tree with a package configuration"
work=$PROGRAM_FOLDER
root=$work/root
trap 'chmod -R u+w "$root" 2>/dev/null; e2e_cleanup' EXIT

cpack --config "$SW_BUILD_DIR/CPackConfig.cmake" -B "$work/package" >/dev/null || fail "cpack made no package"
package=$(ls "$work"/package/spacewarden_*_amd64.deb)
lintian --fail-on error "$package" || fail "lintian reports errors"
dpkg-deb -x "$package" "$root"
desktop-file-validate "$root/usr/share/applications/spacewarden.desktop" || fail "invalid desktop entry"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null || fail "invalid AppStream data"
# The icon in the theme: the SVG and every size the build draws, each a PNG of its size.
icons=$root/usr/share/icons/hicolor
[ -f "$icons/scalable/apps/spacewarden.svg" ] || fail "no scalable icon"
for side in 16 22 24 32 48 64 128; do
  [ "$(identify -format '%m %wx%h' "$icons/${side}x$side/apps/spacewarden.png" 2>&1)" = "PNG ${side}x$side" ] ||
    fail "no ${side}x$side PNG icon"
done
dpkg-deb -f "$package" Recommends | grep -qx "qt6-wayland" || fail "the package does not recommend Qt's Wayland platform"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/settings
mkdir -p "$HOME"
SETTINGS_FILE=$XDG_CONFIG_HOME/spacewarden/$ACCOUNT/Volumewarden.ini

# Makes the tree read-only for the program, for root as for any other account:
# a read-only bind mount in a mount namespace of its own (for root, in a user
# namespace where it may not make one alone: a user namespace would make any
# other account root); an account other than root loses its write permissions
# on the tree instead.
read_only_prefix=()
mount_read_only='mount --bind "$0" "$0" && mount -o remount,bind,ro "$0" && exec "$@"'
isolations=("unshare -m")
[ "$(id -u)" -ne 0 ] || isolations+=("unshare -Urm")
for isolate in "${isolations[@]}"; do
  if $isolate bash -c "$mount_read_only" "$root" bash -c '! touch "$0/probe" 2>/dev/null' "$root" 2>/dev/null; then
    read_only_prefix=($isolate bash -c "$mount_read_only" "$root")
    break
  fi
done
rm -f "$root/probe"
if [ ${#read_only_prefix[@]} -eq 0 ]; then
  [ "$(id -u)" -ne 0 ] || { echo "SKIP: root gets no private mount namespace here"; exit 77; }
  chmod -R a-w "$root"
fi
state() { find "$root" -printf '%p %y %s %m %T@\n' | sort; }
before=$(state)

start_virtual_display
"${read_only_prefix[@]}" "$root/usr/bin/spacewarden" &
WIDGET_PID=$!
wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
WIDGET_WINDOW=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)
# The panel asks for no task button; a message box would.
xprop -id "$WIDGET_WINDOW" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "the mapped window is not the panel"

[ "$(cat "$SETTINGS_FILE")" = $'[Spacewarden]\r' ] || fail "first run: no per-user settings file with only its section line"
stop_widget TERM
for key in Top Left Font Fore Back Itar Bold Size; do
  grep -q "^$key=" "$SETTINGS_FILE" || fail "key $key missing in the per-user settings file after close"
done
[ "$(state)" = "$before" ] || fail "the installed tree changed"
echo "installed package: passed"
