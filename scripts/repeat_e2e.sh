#!/usr/bin/env bash
# repeat_e2e.sh [RUNS] [CPUS] [PRESET] [CTEST_OPTION...]: runs the end-to-end
# tests (label e2e) of the preset's build RUNS times (10) in a row, two at a
# time on the CPUs CPUS only (0,1: a machine of two cores), as CI may on a small
# machine, and reports each run: passed or which tests failed, and how long it
# took. Further options go to ctest (-R REGEX, -E REGEX). A failed test is never
# run again; every run's whole output is kept in build/repeat_e2e/<preset>-<run>.log.
# Ends with status 1 unless every run passed. Not part of CI: it tells a chance
# failure (a display lost, a server not up) from none over many runs. Build the
# preset first (cmake --build --preset PRESET).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-10}
cpus=${2:-0,1}
preset=${3:-dev}
shift $(($# < 3 ? $# : 3))
logs=$PWD/build/repeat_e2e
mkdir -p "$logs"

failed_runs=0
for ((run = 1; run <= runs; run++)); do
  log=$logs/$preset-$run.log
  start=$SECONDS
  status=0
  taskset -c "$cpus" ctest --preset "$preset" -L e2e -j2 --output-on-failure "$@" >"$log" 2>&1 || status=$?
  took=$((SECONDS - start))
  summary=$(grep -E '^[0-9]+% tests passed' "$log" || echo "no summary (ctest status $status)")
  if [ "$status" -eq 0 ]; then
    echo "run $run/$runs: $summary, ${took} s"
  else
    failed_runs=$((failed_runs + 1))
    failures=$(sed -n 's/^[[:space:]]*[0-9]* - \([^ ]*\) .*(\(.*\))$/\1 (\2)/p' "$log" | paste -sd, -)
    echo "run $run/$runs: FAILED: ${failures:-see the log}; $summary, ${took} s (log: $log)"
  fi
done
echo "$((runs - failed_runs)) of $runs runs passed on CPUs $cpus ($preset)"
[ "$failed_runs" -eq 0 ]
