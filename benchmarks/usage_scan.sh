#!/usr/bin/env bash
# The disk-usage scanner beside du, gdu and ncdu, in one run on the same trees:
# a tree made by usage_tree_generator.py (same seed, so the same tree) on a
# memory file system (warm) and on an ext4 image (warm, and cold: the image
# remounted before every run, its loop device reading past the page cache), at
# each size asked for. A small memory file system is mounted inside each tree
# ("inner"), which no scan may enter. Every tool runs without root's right to
# read any folder, so the tree's locked folder is locked for it too.
#
# For each tool: the median wall time and CPU time of RUNS runs, its peak
# memory per entry (for the widget also net of its peak on an empty folder:
# the libraries it loads), and whether its total equals du's. For the widget's
# scanner the window thread's side too: how soon the first entries are in the
# tree and the longest Poll (bench_usage_poll).
#
# Needs root (mounts), du, gdu, ncdu, setpriv and GNU time.
# Usage: sudo benchmarks/usage_scan.sh BUILD_DIR [ENTRIES...]
#   BUILD_DIR: a release build (app/spacewarden, benchmarks/bench_usage_poll)
#   ENTRIES: tree sizes, default 100000 1000000; RUNS (environment): default 5
set -euo pipefail
build=$(realpath "$1")
shift
sizes=("${@:-100000 1000000}")
# shellcheck disable=SC2206
sizes=(${sizes[*]})
runs=${RUNS:-5}
here=$(dirname "$(realpath "$0")")
widget=$build/app/spacewarden
poller=$build/benchmarks/bench_usage_poll
for tool in "$widget" "$poller"; do [ -x "$tool" ] || { echo "missing $tool" >&2; exit 2; }; done
for tool in du gdu ncdu setpriv /usr/bin/time mkfs.ext4 losetup; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d /var/tmp/usage-scan.XXXXXX)
loop=
cleanup() {
  set +e
  for mounted in "$work"/ext4/tree/inner "$work"/ext4 "$work"/mem/tree/inner "$work"/mem; do
    mountpoint -q "$mounted" && umount "$mounted"
  done
  [ -n "$loop" ] && losetup -d "$loop"
  rm -rf "$work"
}
trap cleanup EXIT

# Runs a command as root without the rights to read or search any folder.
unprivileged() {
  setpriv --inh-caps=-dac_override,-dac_read_search --bounding-set=-dac_override,-dac_read_search -- "$@"
}

# The totals each tool prints, in bytes.
total_widget() { unprivileged "$widget" --usage "$1" 2>/dev/null | head -1 | cut -f1; }
total_du() { unprivileged du -sx --block-size=1 "$1" 2>/dev/null | cut -f1; }
total_gdu() { unprivileged gdu -n -p -x -s --no-prefix "$1" 2>/dev/null | awk '{print $1}'; }
total_ncdu() {
  unprivileged ncdu -0 -x -o "$work/ncdu.json" "$1" 2>/dev/null || true
  python3 "$here/usage_ncdu_total.py" "$work/ncdu.json"
}
command_widget() { echo "$widget --usage $1"; }
command_du() { echo "du -sx --block-size=1 $1"; }
command_gdu() { echo "gdu -n -p -x -s --no-prefix $1"; }
command_ncdu() { echo "ncdu -0 -x -o $work/ncdu.json $1"; }

mount_inner() {
  mount -t tmpfs -o size=16m tmpfs "$1/inner"
  head -c 4194304 /dev/zero >"$1/inner/elsewhere"
}

remount_ext4() {
  umount "$work/ext4/tree/inner"
  umount "$work/ext4"
  mount "$loop" "$work/ext4"
  mount_inner "$work/ext4/tree"
}

median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# measure TOOL TREE COLD: "wall cpu peak_kb total" (medians; the largest peak)
measure() {
  local tool=$1 tree=$2 cold=$3 walls=() cpus=() peak=0 total
  local -a command
  read -r -a command <<<"$(command_"$tool" "$tree")"
  [ "$cold" = yes ] || unprivileged "${command[@]}" >/dev/null 2>&1 || true
  for _ in $(seq "$runs"); do
    [ "$cold" = yes ] && remount_ext4
    unprivileged /usr/bin/time -f "%e %U %S %M" -o "$work/time" "${command[@]}" >/dev/null 2>&1 || true
    read -r wall user system kb < <(tail -1 "$work/time")
    walls+=("$wall")
    cpus+=("$(echo "$user + $system" | bc)")
    [ "$kb" -gt "$peak" ] && peak=$kb
  done
  total=$(total_"$tool" "$tree")
  echo "$(printf '%s\n' "${walls[@]}" | median) $(printf '%s\n' "${cpus[@]}" | median) $peak $total"
}

mkdir -p "$work/mem" "$work/ext4" "$work/empty"
empty_kb=$( { /usr/bin/time -f "%M" "$widget" --usage "$work/empty" >/dev/null; } 2>&1 | tail -1)

echo "| tree | file system | cache | tool | wall s | × gdu | CPU s | peak MB | bytes/entry | total = du |"
echo "|---|---|---|---|---|---|---|---|---|---|"
for entries in "${sizes[@]}"; do
  # A memory file system and an ext4 image, each large enough for the tree.
  megabytes=$((entries / 100 + 512))
  mount -t tmpfs -o size=$((megabytes * 2))m tmpfs "$work/mem"
  truncate -s $((megabytes * 2))M "$work/ext4.img"
  mkfs.ext4 -q -F -N $((entries * 3 / 2 + 1000)) "$work/ext4.img"
  loop=$(losetup --direct-io=on --show -f "$work/ext4.img")
  mount "$loop" "$work/ext4"
  for place in mem ext4; do
    python3 "$here/usage_tree_generator.py" "$work/$place/tree" "$entries" 1
    mount_inner "$work/$place/tree"
  done
  sync
  counted=$( (unprivileged find "$work/mem/tree" -xdev 2>/dev/null || true) | wc -l)
  for run in "mem warm" "ext4 warm" "ext4 cold"; do
    read -r place cache <<<"$run"
    tree=$work/$place/tree
    [ "$place" = ext4 ] && system=ext4 || system=tmpfs
    declare -A wall=() cpu=() peak=() total=()
    for tool in widget gdu ncdu du; do
      read -r "wall[$tool]" "cpu[$tool]" "peak[$tool]" "total[$tool]" <<<"$(measure "$tool" "$tree" "$([ "$cache" = cold ] && echo yes || echo no)")"
    done
    for tool in widget gdu ncdu du; do
      per_entry=$(echo "${peak[$tool]} * 1024 / $counted" | bc)
      [ "$tool" = widget ] && per_entry="$per_entry ($(echo "(${peak[$tool]} - $empty_kb) * 1024 / $counted" | bc) net)"
      ratio=$(echo "scale=2; ${wall[$tool]} / ${wall[gdu]}" | bc)
      same=$([ "${total[$tool]}" = "${total[du]}" ] && echo yes || echo "no: ${total[$tool]} vs ${total[du]}")
      name=$([ "$tool" = widget ] && echo "spacewarden --usage" || echo "$tool")
      echo "| $entries | $system | $cache | $name | ${wall[$tool]} | $ratio | ${cpu[$tool]} | $(echo "${peak[$tool]} / 1024" | bc) | $per_entry | $same |"
    done
    [ "$cache" = cold ] && remount_ext4
    read -r first longest _ _ <<<"$(unprivileged "$poller" "$tree")"
    echo "| $entries | $system | $cache | window thread | first entries ${first} ms | | longest Poll ${longest} ms | | | |"
  done
  umount "$work/mem/tree/inner" "$work/mem" "$work/ext4/tree/inner" "$work/ext4"
  losetup -d "$loop"
  loop=
  rm -f "$work/ext4.img"
done
