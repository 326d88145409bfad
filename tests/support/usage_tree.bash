# Sourced by the scripts that run `spacewarden --usage` (Linux and under Wine):
# a work folder removed at the end, `fail`, and `make_usage_tree TREE`, a small
# tree whose biggest entry is its folder "big": a 3 MB file there, a hard link
# to a file elsewhere, a folder two deep.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

make_usage_tree() {
  mkdir -p "$1/big" "$1/small/deeper"
  head -c 3000000 /dev/zero >"$1/big/film"
  head -c 70000 /dev/zero >"$1/small/deeper/note"
  ln "$1/small/deeper/note" "$1/small/same-note"
}
