#!/usr/bin/env bash
# `spacewarden.exe --usage <folder>` under Wine, without a display: the total
# is every file's allocation once (Wine gives a file's blocks as its
# allocation size; folders take none in a listing), counted here by find, and
# the biggest entry comes next.
set -euo pipefail
[ -n "${1-}" ] || { echo "SKIP: this tree has no spacewarden.exe"; exit 77; }
widget=$1
prefix=$3
repo=$(cd "$(dirname "$0")/../.." && pwd)
source "$repo/tests/support/usage_tree.bash"

tree=$work/tree
make_usage_tree "$tree"
printf 'x' >"$tree/one-byte"

expected=$(find "$tree" -type f -printf '%i %b\n' | sort -u | awk '{ bytes += $2 * 512 } END { print bytes }')
windows_tree="Z:$(tr / '\\' <<<"$tree")"
out=$("$repo/cmake/wine_run.sh" "$prefix" "$widget" --usage "$windows_tree" | tr -d '\r') ||
  fail "status $? for a readable folder"
[ "$(head -1 <<<"$out")" = "$expected	$windows_tree" ] || fail "first line '$(head -1 <<<"$out")', expected $expected"
[ "$(sed -n 2p <<<"$out" | cut -f2)" = "$windows_tree\\big" ] || fail "the biggest entry is not first: $out"

# A missing folder: status 1, no report, and the error names the folder.
missing="$windows_tree\\missing"
set +e
"$repo/cmake/wine_run.sh" "$prefix" "$widget" --usage "$missing" >"$work/missing.out" 2>"$work/missing.err"
status=$?
set -e
said=$(cat "$work/missing.out" "$work/missing.err" | tr -d '\r')
[ "$status" = 1 ] || fail "status $status for a missing folder; it printed: $said"
[ ! -s "$work/missing.out" ] || fail "a report for a missing folder: $said"
grep -qF "$missing: " "$work/missing.err" || fail "the error does not name the missing folder: $said"
echo "PASS"
