#!/usr/bin/env bash
# How often the idle widget wakes: starts it on a virtual display in a fresh
# program folder, over fixed drives whose free space nothing else changes (so no
# line is rewritten meanwhile), lets it settle, and counts the voluntary context
# switches of each of its threads over a quiet stretch (each sleep of a thread
# is one wake-up after it).
# With --tray a notification area is up before the widget starts, and the count
# begins once the widget's icon has docked there.
# Usage: benchmarks/idle_wakeups.sh [--tray] path/to/spacewarden [seconds]
with_tray=false
if [ "${1:-}" = --tray ]; then
  with_tray=true
  shift
fi
binary=$(realpath "$1")
seconds=${2:-20}
source "$(dirname "$0")/../tests/e2e/lib.sh"

start_virtual_display
if $with_tray; then
  start_tray
  wait_until 20 tray_panel || fail "the notification area did not come up"
fi
start_widget "$binary"
widget=$WIDGET_PID
if $with_tray; then
  wait_until 20 tray_icon || fail "the widget's icon did not dock"
fi
sleep 3

# "thread-id:name switches-so-far", one line per thread
switches() {
  for task in /proc/"$widget"/task/*; do
    local name voluntary
    name=$(tr ' ' _ <"$task/comm")
    # A voluntary switch is the thread going to sleep, so each is one wake-up
    # after it; an involuntary one is the scheduler preempting a thread that
    # still had work, which a busy machine adds and the widget does not ask for.
    voluntary=$(sed -n 's/^voluntary_ctxt_switches:\s*//p' "$task/status")
    echo "${task##*/}:$name $voluntary"
  done | sort
}

before=$(switches)
sleep "$seconds"
after=$(switches)
echo "wake-ups per second over ${seconds} s, by thread:"
join <(echo "$before") <(echo "$after") |
  awk -v s="$seconds" '{ split($1, id, ":"); printf "  %-8s %-18s %6.2f\n", id[1], id[2], ($3 - $2) / s }'
