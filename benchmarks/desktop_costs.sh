#!/usr/bin/env bash
# What the widget costs a desktop, beside a bare Qt label (bench_bare_qt_label),
# the lean Qt probe (bench_lean_qt_probe: one line drawn from glyphs looked up
# once, the floor of a Qt program) and, when it is installed, conky, all measured
# in the same run over fixed drives (tests/e2e/fixed_drives.sh), so the machine's
# own disks play no part:
# - CPU per tick: the whole process (every thread, /proc/<pid>/task/*/schedstat)
#   and the X server it draws on, each program on an Xvfb of its own, over TICKS
#   seconds, once while a file on a drive grows and drops again so that every
#   tick shows another free space, and once with free space unchanged; both runs
#   go side by side, each in a namespace of its own. A program that draws its
#   text inside the server (conky) has much of its cost there;
# - exec -> map and exec -> first paint, the median of 5 warm starts, as the
#   X server sees them (bench_window_watch: the first window mapped and the first
#   drawing into it, through the DAMAGE extension);
# - resident and anonymous memory (VmRSS, RssAnon) 10 s after the start and
#   again LATE seconds after it, in the run where free space changes.
# Usage: [BASELINE=path/to/spacewarden] benchmarks/desktop_costs.sh [--quick]
#   default: TICKS=300, LATE=120; --quick: TICKS=60, LATE=60. BASELINE adds an
#   earlier build of the widget to the same run ("earlier widget").
# It builds what it measures (release preset) first.
set -euo pipefail
# The fixed drives' namespace starts its command under a root of its own, whose
# working folder is not this one: the script names itself by its full path.
self=$(realpath "$0")
root=$(cd "$(dirname "$self")/.." && pwd)

# --scene MODE FOLDER, inside a namespace of fixed drives: the programs of a tick
# run side by side, and in MODE "changing" a file on /mnt/b that grows by 2 MB
# every 0.1 s up to 400 MB and then drops to nothing, so that every second shows
# another free space. Each program's "name pid" goes to FOLDER/pids.
if [ "${1-}" = --scene ]; then
  mode=$2 folder=$3
  shift 3
  trap 'kill $(jobs -p) 2>/dev/null; wait; exit 0' TERM
  if [ "$mode" = changing ]; then
    (
      megabytes=0
      while :; do
        megabytes=$(((megabytes + 2) % 400))
        if ((megabytes == 0)); then truncate -s 0 /mnt/b/growing; else fallocate -l "${megabytes}M" /mnt/b/growing; fi
        sleep 0.1
      done
    ) &
  fi
  while [ $# -gt 0 ]; do
    name=$1 command=$2
    shift 2
    bash -c "exec $command" &
    echo "$name $!" >>"$folder/pids"
  done
  wait
  exit 0
fi

ticks=${TICKS:-300} late=${LATE:-120}
if [ "${1-}" = --quick ]; then ticks=60 late=60; fi
export LC_ALL=C.UTF-8

"$root/scripts/install-deps.sh" test
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target spacewarden bench_bare_qt_label bench_lean_qt_probe bench_window_watch >/dev/null
build=$root/build/release
source "$root/tests/e2e/lib.sh"

# The programs, each a command run by bash inside the namespace; each watches /mnt/b.
names=(spacewarden "bare Qt label" "lean Qt probe")
commands=("$PROGRAM_FOLDER/@/spacewarden" "$build/benchmarks/bench_bare_qt_label /mnt/b"
  "$build/benchmarks/bench_lean_qt_probe /mnt/b")
if [ -n "${BASELINE:-}" ]; then
  names+=("earlier widget")
  commands+=("$PROGRAM_FOLDER/@/earlier/spacewarden")
fi
if command -v conky >/dev/null; then
  cat >"$PROGRAM_FOLDER/conky.conf" <<'EOF'
conky.config = { out_to_x = true, out_to_console = false, own_window = true,
                 own_window_type = 'normal', update_interval = 1, background = false }
conky.text = [[${fs_free /mnt/b}/${fs_size /mnt/b}]]
EOF
  names+=(conky)
  commands+=("conky -q -c $PROGRAM_FOLDER/conky.conf")
fi

# program_folder PLACE: a program folder of the widget's own at PLACE.
program_folder() {
  mkdir -p "$PROGRAM_FOLDER/$1"
  cp "$build/app/spacewarden" "$PROGRAM_FOLDER/$1/spacewarden"
  if [ -n "${BASELINE:-}" ]; then
    mkdir -p "$PROGRAM_FOLDER/$1/earlier"
    cp "$BASELINE" "$PROGRAM_FOLDER/$1/earlier/spacewarden"
  fi
}

# in_folder COMMAND PLACE: the command with the widget's program folder at PLACE.
in_folder() { echo "${1//@/$2}"; }

start_virtual_display
trayer --edge top --align right --widthtype pixel --width 64 --heighttype pixel --height 24 >/dev/null 2>&1 &
EXTRA_PIDS+=($!)
wait_until 10 xdotool search --name '^panel$' || fail "the notification area did not come up"

# --- start-up ---------------------------------------------------------------

source "$root/benchmarks/start_timing.bash"
# one_start COMMAND: "map paint" in µs after the exec, of one start in the fixed
# drives' namespace; the time is taken there, after its drives are mounted.
one_start() { timed_start "$E2E_DIR/fixed_drives.sh" "$1"; }

declare -A result
program_folder start
for p in "${!names[@]}"; do
  command=$(in_folder "${commands[p]}" start)
  one_start "$command" >/dev/null  # warms the caches and writes the widget's settings
  one_start "$command" >/dev/null
  starts=$(for _ in 1 2 3 4 5; do one_start "$command"; done)
  result[map,$p]=$(awk '{ print $1 / 1000 }' <<<"$starts" | median)
  result[paint,$p]=$(awk '{ print $2 / 1000 }' <<<"$starts" | median)
done

# --- ticks and memory -------------------------------------------------------

# display_of_its_own: another Xvfb beside the first; its display in OWN_DISPLAY
# and its process in OWN_XVFB, ended with the script.
display_of_its_own() {
  local first_display=$DISPLAY first_xvfb=$XVFB_PID
  XVFB_PID=
  start_virtual_display || fail "no display of its own for a program"
  OWN_DISPLAY=$DISPLAY OWN_XVFB=$XVFB_PID
  EXTRA_PIDS+=("$XVFB_PID")
  export DISPLAY=$first_display
  XVFB_PID=$first_xvfb
}

# cpu_ns PID: the CPU time of every thread of the process so far.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
# memory_kb PID FIELD: a figure of /proc/PID/status in kB.
memory_kb() { awk -v field="$2:" '$1 == field { print $2 }' /proc/"$1"/status; }

for mode in changing steady; do
  program_folder "$mode"
  scene=()
  for p in "${!names[@]}"; do
    display_of_its_own
    result[xvfb,$mode,$p]=$OWN_XVFB
    scene+=("$p" "env DISPLAY=$OWN_DISPLAY $(in_folder "${commands[p]}" "$mode")")
  done
  "$E2E_DIR/fixed_drives.sh" bash "$self" --scene "$mode" "$PROGRAM_FOLDER/$mode" "${scene[@]}" &
  EXTRA_PIDS+=($!)
done
echo "Measuring $ticks ticks of each program (about $((ticks + 10)) s)..." >&2
sleep 10
declare -A pid
for mode in changing steady; do
  while read -r p process; do
    pid[$mode,$p]=$process
    result[cpu0,$mode,$p]=$(cpu_ns "$process")
    result[xcpu0,$mode,$p]=$(cpu_ns "${result[xvfb,$mode,$p]}")
  done <"$PROGRAM_FOLDER/$mode/pids"
done
for p in "${!names[@]}"; do
  result[rss10,$p]=$(memory_kb "${pid[changing,$p]}" VmRSS)
  result[anon10,$p]=$(memory_kb "${pid[changing,$p]}" RssAnon)
done
for ((second = 10; second < 10 + ticks; second++)); do
  if ((second == late)); then
    for p in "${!names[@]}"; do
      result[rssLate,$p]=$(memory_kb "${pid[changing,$p]}" VmRSS)
      result[anonLate,$p]=$(memory_kb "${pid[changing,$p]}" RssAnon)
    done
  fi
  sleep 1
done
for mode in changing steady; do
  for p in "${!names[@]}"; do
    result[tick,$mode,$p]=$((($(cpu_ns "${pid[$mode,$p]}") - result[cpu0,$mode,$p]) / ticks / 1000))
    result[xtick,$mode,$p]=$((($(cpu_ns "${result[xvfb,$mode,$p]}") - result[xcpu0,$mode,$p]) / ticks / 1000))
    result[both,$mode,$p]=$((result[tick,$mode,$p] + result[xtick,$mode,$p]))
  done
done
# The programs end before their display does.
for mode in changing steady; do
  for p in "${!names[@]}"; do kill "${pid[$mode,$p]}" 2>/dev/null || true; done
done

# --- report -----------------------------------------------------------------

# row TITLE KEY UNIT SCALE: one figure of every program, then the widget's ratio
# to each other program (and its difference, for start-up and memory).
row() {
  local title=$1 key=$2 scale=$3 line
  line=$(printf '%-40s' "$title")
  for p in "${!names[@]}"; do line+=$(printf ' %14s' "$(awk -v v="${result[$key,$p]}" -v s="$scale" 'BEGIN { printf "%.1f", v / s }')"); done
  for ((p = 1; p < ${#names[@]}; p++)); do
    line+=$(awk -v w="${result[$key,0]}" -v o="${result[$key,$p]}" -v s="$scale" \
      'BEGIN { printf "   %5.2f x (%+.1f)", w / o, (w - o) / s }')
  done
  echo "$line"
}

header=$(printf '%-40s' "figure")
for name in "${names[@]}"; do header+=$(printf ' %14s' "$name"); done
for ((p = 1; p < ${#names[@]}; p++)); do header+=$(printf '   %-17s' "widget / ${names[p]}"); done
echo
echo "$header"
for p in "${!names[@]}"; do
  for mode in changing steady; do
    result[tick$mode,$p]=${result[tick,$mode,$p]}
    result[xtick$mode,$p]=${result[xtick,$mode,$p]}
    result[both$mode,$p]=${result[both,$mode,$p]}
  done
done
row "tick, every tick a change: program (µs)" tickchanging 1
row "  its X server (µs)" xtickchanging 1
row "  program + X server (µs)" bothchanging 1
row "tick, nothing changes: program (µs)" ticksteady 1
row "  its X server (µs)" xticksteady 1
row "  program + X server (µs)" bothsteady 1
row "exec -> window mapped, median of 5 (ms)" map 1
row "exec -> first paint, median of 5 (ms)" paint 1
row "resident after 10 s (MB)" rss10 1024
row "anonymous after 10 s (MB)" anon10 1024
row "resident after $late s (MB)" rssLate 1024
row "anonymous after $late s (MB)" anonLate 1024
echo "(conky's first paint is the server filling its window's background at the map.)"
