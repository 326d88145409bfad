#!/usr/bin/env bash
# Checks C++ sources against the house style (.clang-format) without changing
# them: prints each file that clang-format would change and fails when there is
# one. With file arguments it checks those; without, every tracked .cpp and .h
# file except the layering check's fixture tree, whose files are kept as the
# check reads them, and the format check's own unformatted fixture. CLANG_FORMAT names another clang-format (default:
# clang-format). To format a file in place: clang-format -i FILE.
set -uo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "check_format: $format is not installed" >&2
  exit 2
fi
# The tree is formatted with clang-format 14 (Debian 12's); another major
# version formats some constructs otherwise, so it cannot judge the tree.
version=$("$format" --version | sed -n 's/.*version \([0-9]*\)\..*/\1/p')
if [ "$version" != 14 ]; then
  echo "SKIP: the sources are formatted with clang-format 14; this is clang-format ${version:-of no known version}"
  exit 77
fi

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -vE '^tests/(layering/wrong_way|format)/')
fi

unformatted=0
for file in "${files[@]}"; do
  if ! "$format" --dry-run -Werror "$file" >/dev/null 2>&1; then
    echo "not formatted: $file"
    unformatted=$((unformatted + 1))
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "check_format: $unformatted of ${#files[@]} files differ from .clang-format (clang-format -i FILE)" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
