#!/usr/bin/env bash
# `spacewarden --usage <folder>` as a script calls it: no display, the real
# program, a tree with hard links, a sparse file and links that lead in a
# circle. Its first line is du's (`du -sx --block-size=1`), the biggest entry
# follows, and a folder it cannot read ends it with status 1 and the reason.
set -euo pipefail
widget=$1
source "$(dirname "$0")/../support/usage_tree.bash"

tree=$work/tree
make_usage_tree "$tree"
truncate -s 50M "$tree/small/sparse"
ln -s ../.. "$tree/small/deeper/up"
ln -s a "$tree/b"
ln -s b "$tree/a"

unset DISPLAY WAYLAND_DISPLAY
out=$("$widget" --usage "$tree") || fail "status $? for a readable folder"
expected=$(du -sx --block-size=1 "$tree")
[ "$(head -1 <<<"$out")" = "$expected" ] || fail "first line '$(head -1 <<<"$out")', du says '$expected'"
[ "$(sed -n 2p <<<"$out" | cut -f2)" = "$tree/big" ] || fail "the biggest entry is not first: $out"
[ "$(wc -l <<<"$out")" = 5 ] || fail "expected the total and four entries: $out"

set +e
err=$("$widget" --usage "$work/missing" 2>&1 >/dev/null)
status=$?
set -e
[ "$status" = 1 ] || fail "status $status for a missing folder"
[ "$err" = "spacewarden: $work/missing: 見つかりません" ] || fail "reason '$err'"
echo "PASS"
