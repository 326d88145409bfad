#!/usr/bin/env bash
# Usage: zip.sh ZIP PROGRAM
# The zip holds one Spacewarden folder with the program as built, the read-me
# and the copyright text, both as Windows texts (CRLF line ends, the read-me
# with a UTF-8 byte-order mark so that Notepad does not read it as CP932).
set -euo pipefail
zip=$(realpath "$1") program=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cmake -E tar xf "$zip") || fail "cannot extract $zip"

listing=$(cd "$work" && find . -mindepth 1 | sort | tr '\n' ' ')
expected="./Spacewarden ./Spacewarden/copyright.txt ./Spacewarden/readme.txt ./Spacewarden/spacewarden.exe "
[ "$listing" = "$expected" ] || fail "the zip holds '$listing', not '$expected'"
cmp -s "$program" "$work/Spacewarden/spacewarden.exe" || fail "the zip's spacewarden.exe is not the program built"

for text in readme.txt copyright.txt; do
  file=$work/Spacewarden/$text
  lf=$(tr -cd '\n' <"$file" | wc -c)
  crlf=$(grep -c $'\r$' "$file" || true)
  [ "$lf" -gt 0 ] && [ "$lf" -eq "$crlf" ] || fail "$text: $crlf of its $lf lines end with CRLF"
done
[ "$(head -c 3 "$work/Spacewarden/readme.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "readme.txt does not start with a UTF-8 byte-order mark"
grep -q "reserve all rights" "$work/Spacewarden/copyright.txt" || fail "copyright.txt does not state the licence"
echo "PASS"
