# Sourced by the benchmarks that time a program's start, after tests/e2e/lib.sh
# (its display, wait_until and fail) and with `build` naming the release tree.

# timed_start LAUNCHER COMMAND: "map paint" in µs after the exec of COMMAND, of
# one start; LAUNCHER runs what follows it (a namespace of fixed drives, or
# `env`). The time is taken just before the exec, where the launcher runs it;
# the program is ended once it has painted.
timed_start() {
  local stamp=$PROGRAM_FOLDER/exec-time events=$PROGRAM_FOLDER/window-events watcher started
  rm -f "$stamp" "$events"
  "$build/benchmarks/bench_window_watch" >"$events" &
  watcher=$!
  wait_until 10 grep -qx ready "$events" || fail "the window watch did not start"
  "$1" bash -c 'printf "%s" "${EPOCHREALTIME/./}" >"$0"; exec $1' "$stamp" "$2" &
  started=$!
  wait_until 20 grep -q '^paint ' "$events" || fail "no first paint seen for $2"
  kill "$started" 2>/dev/null || true
  wait "$started" 2>/dev/null || true
  wait "$watcher" 2>/dev/null || true
  awk -v exec="$(cat "$stamp")" '{ at[$1] = $2 - exec } END { print at["map"], at["paint"] }' "$events"
}

# median: the middle of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
