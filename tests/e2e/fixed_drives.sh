#!/usr/bin/env bash
# fixed_drives.sh COMMAND...: runs COMMAND (in this process, so its id is this
# script's) in a mount namespace of its own, under a root of its own whose only
# drives are
#   /       2 GB, all free
#   /mnt/a  3 GB, all free
#   /mnt/b  700 MB, 1.5 MB of it used
# The panel tells a drive by the source of its file system, and takes "/" for one
# whatever it is, with the figures statvfs gives for it: each of the three is a
# memory file system of fixed size mounted under a device's name, and COMMAND runs
# with the first as its root (chroot), so statvfs("/") reads it and the mount
# table it reads lists only what lies under it. The root is read-only and nothing
# else writes to the drives, so what the widget shows cannot change during a test.
# The machine's files are found at their own places under the new root, none of
# them a drive: every folder of the old root, and every other drive, is a
# read-only view of itself (an overlay), a file on a drive is a copy, other file
# systems (memory, the system's own) are bound as they are, /dev, /proc and /sys
# with all that lies below them. So a program folder in /dev/shm is shared with
# the outside, and so is the source tree the sanitizers read their suppressions
# from. Nothing mounted here reaches the rest of the machine.
# A test that brings a drive of its own (a FUSE file system, say) names its
# mount point in FIXED_DRIVES_KEEP (one place a line): it is bound as it is.
# The namespace needs root, or an unprivileged user namespace: UNSHARE_OPTIONS
# names the options that give one here (see lib.sh); in a user namespace the
# command runs as its root (the user's own id outside).
set -euo pipefail

if [ "${1-}" != --inside ]; then
  # shellcheck disable=SC2086  # the options are words
  exec unshare ${UNSHARE_OPTIONS:---mount} --propagation private "$0" --inside "$@"
fi
shift
source "$(dirname "$0")/mountinfo_fields.bash"

# counts_as_drive TYPE SOURCE: what the panel lists (a disk other than a loop
# image, a network share, a ZFS data set, a FUSE file system on a device or host).
counts_as_drive() {
  case $1 in
    nfs | nfs4 | cifs | smb3 | smbfs | afs | ceph | glusterfs | davfs | zfs) return 0 ;;
    fuse | fuseblk | fuse.*) [[ $2 == /dev/* || $2 == *:* ]] ; return ;;
  esac
  [[ $2 == /dev/* && $2 != /dev/loop* ]]
}

# mounts: every place something is mounted at, as "drive PLACE" or "other PLACE"
# after what was mounted there last (it hides what was mounted there before).
mounts() {
  tac /proc/self/mountinfo | while read -r -a field; do
    for ((separator = 6; separator < ${#field[@]}; separator++)); do
      [ "${field[separator]}" = - ] && break
    done
    kind=other
    counts_as_drive "${field[separator + 1]}" "$(mountinfo_unescape "${field[separator + 2]}")" && kind=drive
    echo "$kind $(mountinfo_unescape "${field[4]}")"
  done | awk '!seen[substr($0, index($0, " ") + 1)]++'
}

declare -A mounted  # place -> drive or other, as the machine has it
while read -r kind place; do mounted[$place]=$kind; done < <(mounts)
declare -A kept
while read -r place; do [ -z "$place" ] || kept[$place]=1; done <<<"${FIXED_DRIVES_KEEP-}"

# The new root, the empty lower layer of the views and the copies live on a
# memory file system over /mnt; the widget sees none of it but the new root.
scratch=/mnt
root=$scratch/root
mount -t tmpfs -o size=8m,mode=755 tmpfs "$scratch"
mkdir "$scratch/.empty" "$scratch/.copies" "$root"
mount -t tmpfs -o size=2g,mode=755 /dev/spacewarden-root "$root"

# place_for PLACE: makes PLACE under the new root, a folder or a file as PLACE is
# (a place below the old root's folders is there already, in its parent's view).
place_for() {
  if [ -d "$1" ]; then mkdir -p "$root$1"; elif [ ! -e "$root$1" ]; then touch "$root$1"; fi
}

# view PLACE: shows the folder or file at PLACE under the new root, read-only and
# as no drive.
view() {
  place_for "$1"
  if [ -d "$1" ]; then
    mount -t overlay overlay -o "lowerdir=$1:$scratch/.empty" "$root$1"
  else
    local copy
    copy=$(mktemp "$scratch/.copies/XXXXXX")
    cp "$1" "$copy" 2>/dev/null || true
    mount --bind "$copy" "$root$1"
  fi
}

# bind PLACE: shows what is mounted at PLACE under the new root as it is.
bind() {
  place_for "$1"
  mount --bind "$1" "$root$1"
}

# The old root's entries and what is mounted in them, a folder before what lies
# in it; /dev, /proc and /sys come whole, /mnt holds the fixed drives.
shopt -s dotglob nullglob
mapfile -t places < <(printf '%s\n' /* "${!mounted[@]}" "${!kept[@]}" |
  grep -vE '^/(dev|proc|sys|mnt)?(/|$)' | LC_ALL=C sort -u)
for place in "${places[@]}"; do
  if [ -n "${kept[$place]-}" ] || [ "${mounted[$place]-}" = other ]; then
    bind "$place"
  elif [ -L "$place" ]; then
    ln -s "$(readlink "$place")" "$root$place"
  elif [ -e "$place" ]; then
    view "$place"
  fi || { echo "fixed drives: cannot show $place under the new root" >&2; exit 1; }
done
for place in /dev /proc /sys; do
  mkdir "$root$place"
  mount --rbind "$place" "$root$place"
done

mkdir -p "$root/mnt/a" "$root/mnt/b"
mount -t tmpfs -o size=3g /dev/spacewarden-a "$root/mnt/a"
mount -t tmpfs -o size=700m /dev/spacewarden-b "$root/mnt/b"
head -c 1500000 /dev/zero >"$root/mnt/b/used"
mount -o remount,bind,ro "$root"

# What the widget will list must be the fixed drives and the kept ones, whatever
# the machine has mounted where (a drive below /dev, say, would come along).
expected=$(printf '%s\n' / /mnt/a /mnt/b "${!kept[@]}" | LC_ALL=C sort)
listed=$(mounts | sed -n "s#^drive $root\(/\|\$\)#/#p" | LC_ALL=C sort)
[ "$listed" = "$expected" ] || {
  echo "fixed drives: the drives under the new root are ${listed//$'\n'/ }, not ${expected//$'\n'/ }" >&2
  exit 1
}

exec chroot "$root" "$@"
