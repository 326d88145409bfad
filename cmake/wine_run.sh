#!/usr/bin/env bash
# Usage: wine_run.sh PREFIX PROGRAM [ARGUMENTS...]
# Runs a Windows program of the cross build under Wine, headless and quiet, in
# the Wine prefix PREFIX inside the build tree (made on first use, as a
# Japanese system: wine_prefix.sh). A test run keeps one server for the
# prefix running (wine_server.sh); without it Wine starts one for the program.
#
# Wine stays quiet but for the errors of its loader (a program Wine could not
# load), of its exception handling (a program that crashed) and of its memory
# manager (a stack overflow); none comes in a passing run. What Wine writes is
# kept: when the program ends with a failure, the status follows, with Wine's
# first error or, when Wine gave none, the state of the prefix's server. A
# program Wine did not start, or that died at once, never fails in silence.
set -euo pipefail
source "$(dirname "$0")/wine_prefix.sh" "$1"
shift
unset DISPLAY WAYLAND_DISPLAY
export WINEDEBUG=-all,err+module,err+seh,err+virtual

messages=$(mktemp)
trap 'rm -f "$messages"' EXIT
status=0
# Wine's stderr goes through tee, its stdout straight on; pipefail gives Wine's status.
{ "${sw_wine[@]}" "$@" 2>&1 1>&3 3>&- | tee "$messages" >&2; } 3>&1 || status=$?
((status != 0)) || exit 0

{
  if ((status > 128)); then
    echo "wine_run.sh: $1 was ended by signal $((status - 128))"
  else
    echo "wine_run.sh: $1 ended with status $status"
  fi
  first_error=$(grep -m 1 -E '^(wine|[0-9a-f]+:err:|err:)' "$messages" || true)
  if [ -n "$first_error" ]; then
    echo "wine_run.sh: Wine's first error: $first_error"
  else
    # Wine names the folder of the prefix's server in the prefix (Debian) or
    # keeps it under /tmp/.wine-UID; the socket is there while it takes programs.
    server_root=/tmp/.wine-$(id -u)
    [ ! -f "$WINEPREFIX/wineserver" ] || server_root=${TMPDIR:-/tmp}/$(cat "$WINEPREFIX/wineserver")
    server_dir=$server_root/server-$(stat -c %D "$WINEPREFIX")-$(printf %x "$(stat -c %i "$WINEPREFIX")")
    if [ -S "$server_dir/socket" ]; then
      echo "wine_run.sh: Wine gave no error; the prefix's server takes programs now ($server_dir);" \
        "a program ended from outside loses the output it had not written yet"
    else
      echo "wine_run.sh: Wine gave no error; the prefix's server takes no programs now ($server_dir has no socket)"
    fi
  fi
} >&2
exit "$status"
