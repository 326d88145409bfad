#!/usr/bin/env bash
# The mountinfo fields the fixed drives read: escapes decoded as the kernel
# writes them, and every other byte as it is.
set -euo pipefail
source "$(dirname "$0")/mountinfo_fields.bash"

failures=0
# field, then the name it stands for
cases=(
  '/media/u/Photos\0402024' '/media/u/Photos 2024'
  '/mnt/a\040b\040c' '/mnt/a b c'
  '/mnt/tab\011x' $'/mnt/tab\tx'
  '/mnt/back\134slash' '/mnt/back\slash'
  '/mnt/\134040' '/mnt/\040'
  '/mnt/short\04' '/mnt/short\04'
  '/mnt/not\089octal' '/mnt/not\089octal'
  '/mnt/100%\040full' '/mnt/100% full'
  '-n' '-n'
  '/' '/'
)
for ((i = 0; i < ${#cases[@]}; i += 2)); do
  got=$(mountinfo_unescape "${cases[i]}")
  if [ "$got" != "${cases[i + 1]}" ]; then
    echo "FAIL: ${cases[i]} reads as '$got', not '${cases[i + 1]}'" >&2
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] || exit 1
echo "mountinfo fields: passed ($((${#cases[@]} / 2)) cases)"
