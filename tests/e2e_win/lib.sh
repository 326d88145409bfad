# Sourced by the Windows end-to-end scripts, which get three arguments: the
# widget's .exe (empty when this tree builds none), the driver's .exe and the
# build's Wine prefix. Sets up, in a mount namespace of its own:
#   a fresh prefix: the build's prefix under an overlay whose upper layer is a
#     memory file system of fixed size, so drive C: has fixed figures;
#   drive D:, a read-only memory file system of 256 MB holding 40 MB (the file
#     "contents") and an empty folder "Documents"; no other
#     drive (Wine's Z:, the machine's root, is taken away);
#   a virtual display with openbox and trayer;
# and helpers to start the widget and ask the driver. Everything ends with the script.
set -euo pipefail

E2E_WIN_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO_DIR=$(cd "$E2E_WIN_DIR/../.." && pwd)

skip() {
  echo "SKIP: $*"
  exit 77
}
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# lacking REASON: something the CI machine has is missing here: a skip, and a
# failure under CI (CI=true).
lacking() {
  [ "${CI-}" != true ] || fail "$* (on the CI machine)"
  skip "$@"
}

[ -n "${1-}" ] || skip "this tree has no spacewarden target, so there is no spacewarden.exe to test"
WIDGET_EXE=$1
DRIVER_EXE=$2
BUILD_PREFIX=$3

if [ "${SW_E2E_WIN_NAMESPACE-}" != 1 ]; then
  for options in "--mount" "--map-root-user --mount"; do
    # shellcheck disable=SC2086  # the options are words
    if unshare $options --propagation private mount -t tmpfs tmpfs /mnt 2>/dev/null; then
      # shellcheck disable=SC2086
      SW_E2E_WIN_NAMESPACE=1 exec unshare $options --propagation private bash "$0" "$@"
    fi
  done
  skip "no private mount namespace here (the widget's drives are fixed ones)"
fi

# The build's prefix, made now if the build's tests have not made it yet.
source "$REPO_DIR/cmake/wine_prefix.sh" "$BUILD_PREFIX"
WORK=$(mktemp -d)
mount -t tmpfs -o size=512m tmpfs "$WORK"
mkdir "$WORK/upper" "$WORK/work" "$WORK/prefix" "$WORK/d"
mount -t overlay overlay -o "lowerdir=$BUILD_PREFIX,upperdir=$WORK/upper,workdir=$WORK/work" "$WORK/prefix" ||
  skip "no overlay file system in this mount namespace (the fresh prefix lies over the build's)"
mount -t tmpfs -o size=256m tmpfs "$WORK/d"
head -c $((40 * 1024 * 1024)) /dev/zero >"$WORK/d/contents"
mkdir "$WORK/d/Documents"
mount -o remount,ro "$WORK/d"
rm -f "$WORK/prefix/dosdevices/z:"
ln -s "$WORK/d" "$WORK/prefix/dosdevices/d:"
export WINEPREFIX=$WORK/prefix
# The prefix is complete: wine_prefix.sh need not make it.
touch "$WINEPREFIX.ready"

# The program folder on C:, holding the widget and the driver.
PROGRAM_FOLDER=$WINEPREFIX/drive_c/Spacewarden
mkdir -p "$PROGRAM_FOLDER"
cp "$WIDGET_EXE" "$PROGRAM_FOLDER/spacewarden.exe"
cp "$DRIVER_EXE" "$PROGRAM_FOLDER/e2e_driver.exe"
WIDGET='C:\Spacewarden\spacewarden.exe'
SETTINGS_FILE=$PROGRAM_FOLDER/$(id -un)/Volumewarden.ini
WIDGET_LOG=$WORK/widget.log

source "$REPO_DIR/scripts/virtual_display.sh"
source "$REPO_DIR/tests/e2e/desktop.bash"
EXTRA_PIDS=()
WIDGET_PID=
# The helpers end first: a file system of the test that ends lets a Wine
# program waiting on it go.
e2e_win_cleanup() {
  for pid in "${EXTRA_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  "${sw_wineserver[@]}" -k 2>/dev/null || true
  stop_virtual_display
}
trap e2e_win_cleanup EXIT
start_virtual_display || fail "no virtual display"
start_window_manager "$WORK/openbox.log" || fail "no window manager"
start_tray_panel "$WORK/trayer.log" --edge top --align right --widthtype request --heighttype pixel --height 24 ||
  fail "no notification area"

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds,
# for at most about SECONDS (a driver's run takes a while of its own).
wait_until() {
  local end=$((SECONDS + $1))
  shift
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# driver COMMAND [ARGUMENT]: runs the driver (tests/e2e_win/driver.cpp).
driver() { "${sw_wine[@]}" 'C:\Spacewarden\e2e_driver.exe' "$@"; }

# start_widget: starts the widget in the background and waits for its panel.
start_widget() {
  "${sw_wine[@]}" "$WIDGET" >>"$WIDGET_LOG" 2>&1 &
  WIDGET_PID=$!
  driver wait-panel 60 >/dev/null || fail "the widget's panel was not shown"
}

# expect_clean_exit WHAT: the widget ends within 30 s after WHAT, with status 0.
expect_clean_exit() {
  local status=0
  timeout 30 tail --pid="$WIDGET_PID" -f /dev/null || fail "the widget did not end after $1"
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  ((status == 0)) || fail "exit status $status after $1"
}

# setting KEY: the key's value in the settings file.
setting() { sed -n "s/^$1=\\(.*\\)\\r\$/\\1/p" "$SETTINGS_FILE" 2>/dev/null; }
