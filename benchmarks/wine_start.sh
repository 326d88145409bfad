#!/usr/bin/env bash
# The Windows program's start under Wine beside the Linux widget's, in the same
# run on one Xvfb: exec -> map and exec -> first paint (bench_window_watch), the
# median of 5 warm starts each, and the size of the optimised, stripped .exe.
# Wine runs as a Japanese system with its server kept running, as a desktop
# session keeps Windows running; each program keeps its settings in a program
# folder of its own.
# Usage: benchmarks/wine_start.sh. It builds what it measures first: the
# release preset and an optimised cross build in build/bench-win64.
set -euo pipefail
root=$(cd "$(dirname "$(realpath "$0")")/.." && pwd)
export LC_ALL=C.UTF-8

"$root/scripts/install-deps.sh" test
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target spacewarden bench_window_watch >/dev/null
build=$root/build/release
windows=$root/build/bench-win64
cmake -S "$root" -B "$windows" -G Ninja --toolchain "$root/cmake/windows-cross.cmake" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXE_LINKER_FLAGS_RELWITHDEBINFO=-s \
  -DSW_BUILD_GUI=OFF -DBUILD_TESTING=OFF -DSW_WERROR=ON >/dev/null
cmake --build "$windows" --target spacewarden >/dev/null

source "$root/tests/e2e/lib.sh"
source "$root/benchmarks/start_timing.bash"
source "$root/cmake/wine_prefix.sh" "$windows/wine-prefix"
"${sw_wineserver[@]}" -p60
"${sw_wine[@]}" cmd /c exit >/dev/null 2>&1
trap '"${sw_wineserver[@]}" -k 2>/dev/null || true; e2e_cleanup' EXIT

mkdir -p "$PROGRAM_FOLDER/linux" "$PROGRAM_FOLDER/windows"
cp "$build/app/spacewarden" "$PROGRAM_FOLDER/linux/"
cp "$windows/app/spacewarden.exe" "$PROGRAM_FOLDER/windows/"
names=("spacewarden (Linux, Qt)" "spacewarden.exe (Wine)")
commands=("$PROGRAM_FOLDER/linux/spacewarden" "${sw_wine[*]} $PROGRAM_FOLDER/windows/spacewarden.exe")

# one_start COMMAND: one timed start. Wine's loader hands the program to a
# process of its own, which the end of the loader leaves running: it is ended
# too, so the next start is a first one again. Wine's own desktop process
# lingers about 2 s after a program's last window and a start in that time
# waits for it, which a Windows desktop never does: starts are 3 s apart.
exe_gone() { ! pgrep -f "windows/[s]pacewarden.exe" >/dev/null; }
one_start() {
  timed_start env "$1"
  pkill -f "windows/[s]pacewarden.exe" || true
  wait_until 20 exe_gone || fail "the program did not end"
  sleep 3
}

start_virtual_display
for p in "${!names[@]}"; do
  # Two starts warm the caches and write the settings; five are timed.
  for _ in 1 2; do one_start "${commands[p]}" >/dev/null; done
  starts=$(for _ in 1 2 3 4 5; do one_start "${commands[p]}"; done)
  printf '%-26s exec -> map %6.1f ms, exec -> first paint %6.1f ms\n' "${names[p]}" \
    "$(awk '{ print $1 / 1000 }' <<<"$starts" | median)" "$(awk '{ print $2 / 1000 }' <<<"$starts" | median)"
done
echo "spacewarden.exe, optimised and stripped: $(stat -c %s "$windows/app/spacewarden.exe") bytes"
