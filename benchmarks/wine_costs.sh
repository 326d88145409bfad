#!/usr/bin/env bash
# What the Windows program costs under Wine, beside the floor of a Windows
# program that shows a drive's free space (benchmarks/win32_line_floor.cpp: one
# window, SetTimer once a second, GetDiskFreeSpaceExW and DrawTextW of one line),
# all in the same run:
# - CPU per tick of the program's process (every thread), of its wineserver, of
#   its X server and, stated apart, of Wine's other processes of its prefix
#   (services, the desktop process, ...), each program with a Wine prefix, a
#   server and an Xvfb of its own, over TICKS seconds;
# - once while a file on drive D: grows by 2 MB every 0.1 s up to 200 MB and
#   drops again, so that every tick shows another free space, and once with
#   nothing changing; both scenes run side by side.
# Every prefix is the build's prefix under an overlay whose upper layer is a
# memory file system of fixed size (drive C: with fixed figures), D: a memory
# file system of its own scene, and no Z: (the machine's root), in a private
# mount namespace, so the machine's disks play no part.
# Usage: [BASELINE=path/to/spacewarden.exe] benchmarks/wine_costs.sh [--quick]
#   TICKS=120 by default, 40 with --quick; BASELINE adds an earlier build of the
#   widget to the same run ("earlier widget"). It builds what it measures first:
#   an optimised, stripped cross build in build/bench-win64 and the floor.
# Needs root or unprivileged user namespaces (the private mounts).
set -euo pipefail
self=$(realpath "$0")
root=$(cd "$(dirname "$self")/.." && pwd)
windows=$root/build/bench-win64
ticks=${TICKS:-120}
if [ "${1-}" = --quick ]; then ticks=40; fi
export LC_ALL=C.UTF-8

if [ "${SW_WINE_COSTS_NAMESPACE-}" != 1 ]; then
  "$root/scripts/install-deps.sh" test
  cmake -S "$root" -B "$windows" -G Ninja --toolchain "$root/cmake/windows-cross.cmake" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS_RELWITHDEBINFO=-s \
    -DSW_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DSW_WERROR=ON >/dev/null
  cmake --build "$windows" --target spacewarden >/dev/null
  x86_64-w64-mingw32-g++ -std=c++20 -O2 -s -static -municode -mwindows \
    -o "$windows/bench_win32_line_floor.exe" "$root/benchmarks/win32_line_floor.cpp"
  # The build's prefix, made now if it is not made yet.
  source "$root/cmake/wine_prefix.sh" "$windows/wine-prefix"
  for options in "--mount" "--map-root-user --mount"; do
    # shellcheck disable=SC2086  # the options are words
    if unshare $options --propagation private true 2>/dev/null; then
      # shellcheck disable=SC2086
      SW_WINE_COSTS_NAMESPACE=1 exec unshare $options --propagation private bash "$self" "$@"
    fi
  done
  echo "no private mount namespace here" >&2
  exit 1
fi

source "$root/cmake/wine_prefix.sh" "$windows/wine-prefix"
build_prefix=$WINEPREFIX
source "$root/scripts/virtual_display.sh"
work=$(mktemp -d)
mount -t tmpfs -o size=64m tmpfs "$work"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for prefix in "$work"/*/prefix; do WINEPREFIX=$prefix "${sw_wineserver[@]}" -k 2>/dev/null || true; done
  wait 2>/dev/null || true
}
trap cleanup EXIT

names=(spacewarden.exe floor)
exes=("$windows/app/spacewarden.exe" "$windows/bench_win32_line_floor.exe")
if [ -n "${BASELINE:-}" ]; then
  names+=("earlier widget")
  exes+=("$BASELINE")
fi

# scene_drive MODE: drive D: of a scene, at $work/MODE-d; in MODE "changing" a
# file on it grows and drops again.
scene_drive() {
  local drive=$work/$1-d
  mkdir -p "$drive"
  mount -t tmpfs -o size=256m tmpfs "$drive"
  head -c $((40 * 1024 * 1024)) /dev/zero >"$drive/contents"
  if [ "$1" = changing ]; then
    (
      megabytes=0
      while :; do
        megabytes=$(((megabytes + 2) % 200))
        if ((megabytes == 0)); then truncate -s 0 "$drive/growing"; else fallocate -l "${megabytes}M" "$drive/growing"; fi
        sleep 0.1
      done
    ) &
    pids+=($!)
  fi
}

declare -A result
# start PROGRAM MODE: the program with a prefix, a server and a display of its own.
start() {
  local p=$1 mode=$2 place=$work/$2-$1
  mkdir -p "$place"
  mount -t tmpfs -o size=512m tmpfs "$place"
  mkdir "$place/upper" "$place/work" "$place/prefix"
  mount -t overlay overlay -o "lowerdir=$build_prefix,upperdir=$place/upper,workdir=$place/work" "$place/prefix"
  rm -f "$place/prefix/dosdevices/z:"
  ln -s "$work/$mode-d" "$place/prefix/dosdevices/d:"
  mkdir -p "$place/prefix/drive_c/Program"
  cp "${exes[p]}" "$place/prefix/drive_c/Program/program.exe"
  XVFB_PID=
  start_virtual_display || { echo "no virtual display" >&2; exit 1; }
  pids+=("$XVFB_PID")
  result[xvfb,$mode,$p]=$XVFB_PID
  result[prefix,$mode,$p]=$place/prefix
  WINEPREFIX=$place/prefix "${sw_wine[@]}" 'C:\Program\program.exe' >/dev/null 2>&1 &
  pids+=($!)
}

# cpu_ns PID...: the CPU time of every thread of the processes so far.
cpu_ns() {
  local pid sum=0 task
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*/schedstat; do
      [ -r "$task" ] && read -r ns _ <"$task" 2>/dev/null && sum=$((sum + ns))
    done
  done
  echo "$sum"
}

# wine_processes PREFIX KIND: the processes of the prefix's Wine session, KIND
# program (program.exe), server (wineserver) or other.
wine_processes() {
  local environ pid name
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}
    pid=${pid%/environ}
    { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "WINEPREFIX=$1" || continue
    name=$(cat /proc/"$pid"/comm 2>/dev/null) || continue
    case $2,$name in
      program,program.exe | server,wineserver*) echo "$pid" ;;
      other,program.exe | other,wineserver* | program,* | server,*) ;;
      other,*) echo "$pid" ;;
    esac
  done
}

# sample KEY: every group's CPU time now, as KEY,part,mode,program.
sample() {
  local mode p prefix
  for mode in changing steady; do
    for p in "${!names[@]}"; do
      prefix=${result[prefix,$mode,$p]}
      # shellcheck disable=SC2046  # one word per process id
      result[$1,program,$mode,$p]=$(cpu_ns $(wine_processes "$prefix" program))
      # shellcheck disable=SC2046
      result[$1,server,$mode,$p]=$(cpu_ns $(wine_processes "$prefix" server))
      # shellcheck disable=SC2046
      result[$1,other,$mode,$p]=$(cpu_ns $(wine_processes "$prefix" other))
      result[$1,x,$mode,$p]=$(cpu_ns "${result[xvfb,$mode,$p]}")
    done
  done
}

for mode in changing steady; do
  scene_drive "$mode"
  for p in "${!names[@]}"; do start "$p" "$mode"; done
done
# Wine's start (its services, the desktop process) settles first.
echo "Measuring $ticks ticks of each program (about $((ticks + 30)) s)..." >&2
sleep 30
sample before
sleep "$ticks"
sample after
for mode in changing steady; do
  for p in "${!names[@]}"; do
    for part in program server x other; do
      result[$part,$mode,$p]=$(((result[after,$part,$mode,$p] - result[before,$part,$mode,$p]) / ticks / 1000))
    done
    result[sum,$mode,$p]=$((result[program,$mode,$p] + result[server,$mode,$p] + result[x,$mode,$p]))
  done
done

# row TITLE KEY: one figure of every program, then the widget's ratio to each other.
row() {
  local line p
  line=$(printf '%-44s' "$1")
  for p in "${!names[@]}"; do line+=$(printf ' %16s' "${result[$2,$p]}"); done
  for ((p = 1; p < ${#names[@]}; p++)); do
    line+=$(awk -v w="${result[$2,0]}" -v o="${result[$2,$p]}" 'BEGIN { if (o > 0) printf "   %6.2f x", w / o; else printf "   %8s", "-" }')
  done
  echo "$line"
}
header=$(printf '%-44s' "µs per tick")
for name in "${names[@]}"; do header+=$(printf ' %16s' "$name"); done
for ((p = 1; p < ${#names[@]}; p++)); do header+=$(printf '   %s' "widget / ${names[p]}"); done
echo
echo "$header"
for mode in changing steady; do
  title="every tick a change"
  [ "$mode" = steady ] && title="nothing changes"
  echo "$title:"
  row "  program" "program,$mode"
  row "  its wineserver" "server,$mode"
  row "  its X server" "x,$mode"
  row "  program + wineserver + X server" "sum,$mode"
  row "  (Wine's other processes of the prefix)" "other,$mode"
done
