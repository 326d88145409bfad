#!/usr/bin/env bash
# A click on the low-space balloon under Wine: drive D: has a kept history of
# 6 hours losing half a megabyte a minute, so it is full within a day and its
# balloon tells when; a click on that balloon opens "空き容量の推移 – D".
source "$(dirname "$0")/lib.sh"

# The history, in the user's cache folder, ends a minute ago at the free space D: has.
users=("$WINEPREFIX"/drive_c/users/*/AppData/Local)
cache=
for local in "${users[@]}"; do [[ $local == */Public/* ]] || cache=$local/Spacewarden; done
[ -n "$cache" ] || fail "no user's AppData\\Local in the prefix"
mkdir -p "$cache"
awk -v now="$(($(date +%s) / 60))" 'BEGIN {
  print "spacewarden free space history 1"
  for (ago = 360; ago >= 1; ago--) printf "D\t%d\t%d\n", now - ago, 216 + ago / 2
}' >"$cache/free-space-history"

start_widget
# The notice sent is remembered in the cache folder.
notified() { grep -q '^D	' "$cache/notices"; }
wait_until 30 notified || fail "no notice of D: was remembered: $(cat "$cache/notices" 2>&1)"
driver balloon-click >/dev/null || fail "the balloon's click did not reach the panel"

shows_drive() { [ "$(driver graph | tr -d '\r')" = '空き容量の推移 – D' ]; }
wait_until 30 shows_drive || fail "a click on the balloon opened no graph of D: $(driver graph | tr -d '\r')"

driver close >/dev/null
expect_clean_exit "WM_CLOSE with the graph window open"
echo "notice click under wine: passed"
