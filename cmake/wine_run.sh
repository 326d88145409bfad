#!/usr/bin/env bash
# Usage: wine_run.sh PREFIX PROGRAM [ARGUMENTS...]
# Runs a Windows program of the cross build under Wine, headless and quiet, in
# the Wine prefix PREFIX inside the build tree (created on first use; a lock
# keeps programs started in parallel from creating it twice).
set -euo pipefail

export WINEPREFIX=$1
shift
export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer prompts: the tests need neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
# A Japanese system, as the program assumes: the ANSI code page is CP932.
# (env sets it for Wine alone; the Linux locale itself need not exist.)
locale=(env LC_ALL=ja_JP.UTF-8)

wine=/usr/lib/wine/wine64
# The prefix is complete once its server has written it out and ended; the
# mark says so (Wine's own files appear while it is still being made).
ready="$WINEPREFIX.ready"
if [ ! -f "$ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$ready" ]; then
      "${locale[@]}" "$wine" wineboot --init >/dev/null 2>&1
      /usr/lib/wine/wineserver -w
      touch "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec "${locale[@]}" "$wine" "$@"
