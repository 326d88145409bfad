# Sourced by the end-to-end scripts: a fresh program folder holding a copy of the
# widget, which runs over fixed drives (see fixed_drives.sh), a virtual display,
# bounded waits, and cleanup whatever happens.
set -euo pipefail

E2E_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$E2E_DIR/../../scripts/virtual_display.sh"
source "$E2E_DIR/desktop.bash"

# skip REASON: the test cannot run on this machine (ctest counts status 77 as a skip).
skip() {
  echo "SKIP: $*"
  exit 77
}

# private_namespace_options: the options of unshare that give a mount namespace
# of its own in which a file system can be mounted: as root, or else as the root
# of an unprivileged user namespace.
private_namespace_options() {
  local options
  for options in "--mount" "--map-root-user --mount"; do
    # shellcheck disable=SC2086  # the options are words
    if unshare $options --propagation private mount -t tmpfs tmpfs /mnt 2>/dev/null; then
      echo "$options"
      return 0
    fi
  done
  return 1
}
UNSHARE_OPTIONS=$(private_namespace_options) || skip "no private mount namespace here (the widget runs over fixed drives)"
export UNSHARE_OPTIONS
# The account the widget keeps its settings for: in a user namespace it runs as its root.
if [[ $UNSHARE_OPTIONS == *--map-root-user* ]]; then
  ACCOUNT=root
else
  ACCOUNT=$(id -un 2>/dev/null) || skip "uid $(id -u) has no passwd entry, so the widget has no account to keep settings for"
fi

# use_program_folder FOLDER: the places the tests find in the program folder.
use_program_folder() {
  PROGRAM_FOLDER=$1
  SETTINGS_FILE=$PROGRAM_FOLDER/$ACCOUNT/Volumewarden.ini
  # What the widget writes to its standard output and error.
  WIDGET_LOG=$PROGRAM_FOLDER/widget.log
  # The widget's runtime folder (where it finds an earlier start of itself), private to the test.
  export XDG_RUNTIME_DIR=$PROGRAM_FOLDER/runtime
  # What the widget remembers between starts (free-space history, notifications sent), private to the test.
  export XDG_CACHE_HOME=$PROGRAM_FOLDER/cache
}

# move_program_folder FOLDER: renames the program folder.
move_program_folder() {
  mv "$PROGRAM_FOLDER" "$1"
  use_program_folder "$1"
}

# The program folder lies in memory (/dev/shm), no drive, which the widget's
# root over the fixed drives shares with this one at the same place.
[ -d /dev/shm ] || skip "no /dev/shm to share the program folder with the widget over the fixed drives"
use_program_folder "$(mktemp -d -p /dev/shm)"
mkdir -m 700 "$XDG_RUNTIME_DIR"
WIDGET_PID=
EXTRA_PIDS=()

e2e_cleanup() {
  [ -n "$WIDGET_PID" ] && kill -9 "$WIDGET_PID" 2>/dev/null || true
  for pid in "${EXTRA_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  stop_virtual_display
  rm -rf "$PROGRAM_FOLDER"
}
trap e2e_cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$WIDGET_LOG" ]; then
    echo "the widget wrote:" >&2
    cat "$WIDGET_LOG" >&2
  fi
  exit 1
}

# wait_until SECONDS COMMAND...: runs COMMAND every 0.1 s until it succeeds.
wait_until() {
  local seconds=$1
  shift
  local tries=$((seconds * 10))
  for ((i = 0; i < tries; i++)); do
    "$@" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  return 1
}

# start_widget BINARY [SCRIPT]: copies the widget into the program folder and
# starts it over the fixed drives on the virtual display; WIDGET_WINDOW is its
# mapped window. With SCRIPT, bash runs that script inside the fixed drives
# instead, which ends by executing the widget ($PROGRAM_FOLDER/spacewarden).
start_widget() {
  cp "$1" "$PROGRAM_FOLDER/spacewarden"
  if [ -n "${2-}" ]; then
    "$E2E_DIR/fixed_drives.sh" bash "$2" >>"$WIDGET_LOG" 2>&1 &
  else
    "$E2E_DIR/fixed_drives.sh" "$PROGRAM_FOLDER/spacewarden" >>"$WIDGET_LOG" 2>&1 &
  fi
  WIDGET_PID=$!
  wait_until 20 xdotool search --onlyvisible --name '^Spacewarden$' || fail "the widget's window was not mapped"
  WIDGET_WINDOW=$(xdotool search --onlyvisible --name '^Spacewarden$' | head -n 1)
}

# watch_first_frame: before the widget starts, starts the watch that reads what
# its window shows right at its map (first_frame_watch.cpp, FIRST_FRAME_WATCH
# from the build); expect_first_frame_painted then checks what it read.
watch_first_frame() {
  [ -x "${FIRST_FRAME_WATCH-}" ] || fail "FIRST_FRAME_WATCH names no first-frame watch"
  FIRST_FRAME_LOG=$PROGRAM_FOLDER/first_frame.log
  "$FIRST_FRAME_WATCH" "$PROGRAM_FOLDER/first_frame.rgb" >"$FIRST_FRAME_LOG" 2>&1 &
  FIRST_FRAME_PID=$!
  EXTRA_PIDS+=("$FIRST_FRAME_PID")
  wait_until 10 grep -qx ready "$FIRST_FRAME_LOG" || fail "the first-frame watch did not start: $(cat "$FIRST_FRAME_LOG")"
}

# expect_first_frame_painted WHERE: right at its map the window showed the frame
# it shows once Qt has painted it, at its size: the panel's colour with the
# lines' white text, not black or an empty panel.
expect_first_frame_painted() {
  wait "$FIRST_FRAME_PID" || fail "$1: the first-frame watch failed: $(cat "$FIRST_FRAME_LOG")"
  local mapped
  mapped=$(tail -n 1 "$FIRST_FRAME_LOG")
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  [ "$mapped" = "${WIDTH}x$HEIGHT" ] || fail "$1: the window was mapped at $mapped, not at its size ${WIDTH}x$HEIGHT"
  import -display "$DISPLAY" -window "$WIDGET_WINDOW" -depth 8 "rgb:$PROGRAM_FOLDER/painted.rgb" ||
    fail "$1: no screenshot of the painted window"
  local problems
  problems=$(python3 - "$PROGRAM_FOLDER/first_frame.rgb" "$PROGRAM_FOLDER/painted.rgb" <<'PY'
import sys
first, painted = (open(path, "rb").read() for path in sys.argv[1:3])
pixels = [first[i:i + 3] for i in range(0, len(first), 3)]
panel, white = b"\x80\x80\xff", b"\xff\xff\xff"
problems = []
if pixels.count(panel) * 2 < len(pixels):
    problems.append(f"the panel colour covers {pixels.count(panel)} of {len(pixels)} pixels "
                    f"({pixels.count(bytes(3))} black)")
if white not in pixels:
    problems.append("no pixel of the lines' text")
if first != painted:
    differ = sum(first[i:i + 3] != painted[i:i + 3] for i in range(0, min(len(first), len(painted)), 3))
    problems.append(f"{differ} pixels differ from the painted window")
print("; ".join(problems))
sys.exit(1 if problems else 0)
PY
  ) || fail "$1: at its map the window did not show its first frame: $problems"
}

# widget_said: what the widget wrote beyond the one line that it has no session
# bus (the tests run without one, see no_session_bus.sh).
widget_said() { grep -v "^spacewarden: no session bus" "$WIDGET_LOG" || true; }

# expect_clean_exit WHAT: waits (bounded) until the widget has ended after WHAT
# and fails unless it ended with status 0.
expect_clean_exit() {
  wait_until 20 bash -c "! kill -0 $WIDGET_PID" || fail "the widget did not end after $1"
  local status=0
  wait "$WIDGET_PID" || status=$?
  WIDGET_PID=
  [ "$status" -eq 0 ] || fail "exit status $status after $1"
}

# position: the window's top-left corner in pixels, as "X Y".
position() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  echo "$X $Y"
}

at() { [ "$(position)" = "$1 $2" ]; }

# drag DX DY [STEPS]: presses the left button 10 pixels into the window and moves
# the pointer by DX, DY in STEPS equal moves (the pointer stops at the screen's edges).
drag() {
  local steps=${3:-4} x y
  read -r x y < <(position)
  xdotool mousemove $((x + 10)) $((y + 10)) mousedown 1
  for ((i = 0; i < steps; i++)); do
    xdotool mousemove_relative -- $(($1 / steps)) $(($2 / steps))
    sleep 0.05
  done
  xdotool mouseup 1
}

# expect_position X Y WHAT: the window gets to X, Y (it follows the pointer's events
# as the widget works through them).
expect_position() {
  wait_until 5 at "$1" "$2" || fail "$3: the window is at $(position), not at $1 $2"
}

# stop_widget SIGNAL: sends the signal and expects a clean exit.
stop_widget() {
  kill "-$1" "$WIDGET_PID"
  expect_clean_exit "SIG$1"
}

# settings_value KEY: the value of a key in the settings file (without CR).
settings_value() {
  sed -n "s/^$1=//p" "$SETTINGS_FILE" | tr -d '\r'
}

# start_tray: brings up a notification area (trayer) at the top right of the
# screen and waits until it is up; TRAY_PID is its process.
start_tray() {
  start_tray_panel "$PROGRAM_FOLDER/trayer.log" --edge top --align right --widthtype pixel --width 64 \
    --heighttype pixel --height 24 || fail "no notification area"
}

# tray_panel: the notification area's window, if one is up.
tray_panel() {
  xdotool search --classname '^panel$' 2>/dev/null | head -n 1
}

# tray_icon: the widget's icon in the notification area, as its window id, size
# and place on the screen ("0x200010 22x22+0+0 +1257+1"); fails while there is none.
tray_icon() {
  local panel
  panel=$(tray_panel)
  [ -n "$panel" ] || return 1
  xwininfo -tree -id "$panel" |
    awk '/\("spacewarden" "spacewarden"\)/ { print $1, $(NF-1), $NF; found = 1 } END { exit !found }'
}

# higher WINDOW OTHER: WINDOW is above OTHER in the stacking order (ids as
# xwininfo writes them, 0x...; the root's children are listed top first).
higher() {
  [ "$(xwininfo -root -children | awk -v a="$1" -v b="$2" '$1 == a || $1 == b { print $1; exit }')" = "$1" ]
}

# menu_window: the widget's open pop-up menu, if any: its one mapped window that
# bypasses the window manager.
menu_window() {
  local w
  for w in $(xdotool search --onlyvisible --class '^spacewarden$'); do
    # (read whole: grep -q would close the pipe early, a failure under pipefail)
    if [[ $(xwininfo -id "$w") == *"Override Redirect State: yes"* ]]; then
      echo "$w"
      return 0
    fi
  done
  return 1
}
menu_open() { menu_window >/dev/null; }
menu_closed() { ! menu_open; }

# menus_beside_icon ICON: the program's mapped windows besides the widget and
# its docked tray icon ICON (an id from tray_icon): its open menu, if any.
menus_beside_icon() {
  local w
  for w in $(xdotool search --onlyvisible --class '^spacewarden$'); do
    [ "$w" != "$WIDGET_WINDOW" ] && [ "$w" != $(($1)) ] && echo "$w"
  done
}

# click_panel BUTTON: clicks 10 pixels into the widget's window.
click_panel() {
  eval "$(xdotool getwindowgeometry --shell "$WIDGET_WINDOW")"
  xdotool mousemove $((X + 10)) $((Y + 10)) click "$1"
}

# now_ms: the time in milliseconds, for bounds on how soon something happens.
now_ms() {
  echo $(($(date +%s%N) / 1000000))
}

# deadline_ms MS: a bound on how soon the widget does something, as its users
# see it. The sanitizer build runs the same tests several times slower, so there
# the bound is SW_E2E_SLOWDOWN (see CMakeLists.txt here) times as long.
deadline_ms() {
  echo $(($1 * ${SW_E2E_SLOWDOWN:-1}))
}

# within MS WHAT COMMAND...: runs COMMAND every 20 ms until it succeeds, counting
# from START_MS; fails unless that happens within deadline_ms MS.
within() {
  local bound
  bound=$(deadline_ms "$1")
  until "${@:3}" >/dev/null 2>&1; do
    (($(now_ms) - START_MS <= bound)) || fail "$2 within $bound ms"
    sleep 0.02
  done
}
