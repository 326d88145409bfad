#!/usr/bin/env bash
# Usage: scripts/repeat_wine_tests.sh [RUNS]
# Runs the windows-cross tests RUNS times (20 unless given), each time in a
# fresh Wine prefix, and reports each run's result: a check that the tests
# pass on a machine that has never run Wine, every time. Not part of CI.
#
# Odd runs have the build's test discovery make the prefix, as on a clean
# clone (the test programs are linked again, which discovers their tests
# under Wine); even runs have the test run make it (the prefix is removed
# after the build). Each run's output is kept in build/windows-cross/repeat/.
# JOBS (8 unless set) is the build's and the tests' parallel level.
set -uo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
jobs=${JOBS:-8}
build=build/windows-cross
prefix=$PWD/$build/wineprefix
logs=$build/repeat
mkdir -p "$logs"

cmake --preset windows-cross >/dev/null && cmake --build --preset windows-cross -j "$jobs" >/dev/null || {
  echo "the windows-cross build failed" >&2
  exit 1
}

# fresh_prefix: no server and no prefix left of the run before.
fresh_prefix() {
  [ ! -d "$prefix" ] || WINEPREFIX=$prefix /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$prefix" "$prefix.ready" "$prefix.lock"
}

failed_runs=0
for ((run = 1; run <= runs; run++)); do
  log=$logs/run-$run.log
  fresh_prefix
  if ((run % 2 == 1)); then
    made_by="the build"
    find "$build/tests" -name '*.exe' -delete
    cmake --build --preset windows-cross -j "$jobs" >"$log" 2>&1
  else
    made_by="the tests"
    : >"$log"
  fi
  start=$SECONDS
  ctest --preset windows-cross -j "$jobs" >>"$log" 2>&1
  status=$?
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no test summary (status $status)")
  if ((status == 0)); then
    echo "run $run (prefix made by $made_by): passed in $((SECONDS - start)) s: $summary"
  else
    failed_runs=$((failed_runs + 1))
    echo "run $run (prefix made by $made_by): FAILED: $summary (log: $log)"
    grep -E '\*\*\*(Failed|Timeout|Exception)|Not Run|^wine_run\.sh:' "$log" | sed 's/^/    /'
  fi
done
echo "$((runs - failed_runs)) of $runs runs passed"
((failed_runs == 0))
