#!/usr/bin/env bash
# The idle widget wakes once a second, in its drive reader, and no more, with and
# without a notification area: the window thread sleeps until a round brings
# something new (or a minute has passed), and nothing looks for a tray while it
# runs. The counting is the wake-up benchmark's; a few extra wake-ups from a busy
# machine are allowed for.
set -euo pipefail
benchmark=$(dirname "$0")/../../benchmarks/idle_wakeups.sh

# check_rates WHAT OUTPUT: the drive reader at most 1.4 wake-ups a second, every
# other thread at most 0.4 and the whole process at most 1.6 (a timer of the
# window thread besides the reader's round made 2.04, polling for a tray 2.15
# and 1.30 more).
check_rates() {
  echo "$1:"
  echo "$2"
  echo "$2" | awk 'NR > 1 {
      limit = ($2 == "drive_reader") ? 1.4 : 0.4
      if ($3 > limit) { print "FAIL: thread " $2 " woke " $3 " times a second" > "/dev/stderr"; bad = 1 }
      total += $3
    } END {
      if (total > 1.6) { print "FAIL: the process woke " total " times a second" > "/dev/stderr"; bad = 1 }
      exit bad
    }'
}

check_rates "without a tray" "$(bash "$benchmark" "$1" 10)"
check_rates "with a tray" "$(bash "$benchmark" --tray "$1" 10)"
echo "idle wake-ups: passed"
