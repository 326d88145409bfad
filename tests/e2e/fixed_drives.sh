#!/usr/bin/env bash
# fixed_drives.sh COMMAND...: runs COMMAND (in this process, so its id is this
# script's) in a mount namespace of its own whose only drives are
#   /mnt/a  3 GB, all free
#   /mnt/b  700 MB, 1.5 MB of it used
# The panel tells a drive by the source of its file system, so each is a memory
# file system of fixed size mounted under a device's name; nothing else writes to
# them, so what the widget shows cannot change during a test.
# The machine's own drives are covered: "/" by an empty memory file system (the
# processes here keep the old root as theirs, so its files stay reachable), every
# other one by a read-only view of itself, or a file by a copy, neither of which
# is a drive. Nothing mounted here reaches the rest of the machine.
# A test that brings a drive of its own (a FUSE file system, say) names its
# mount point in FIXED_DRIVES_KEEP (one place a line): it stays as it is.
# The namespace needs root, or an unprivileged user namespace: UNSHARE_OPTIONS
# names the options that give one here (see lib.sh); in a user namespace the
# command runs as its root (the user's own id outside).
set -euo pipefail

if [ "${1-}" != --inside ]; then
  # shellcheck disable=SC2086  # the options are words
  exec unshare ${UNSHARE_OPTIONS:---mount} --propagation private "$0" --inside "$@"
fi
shift

# counts_as_drive TYPE SOURCE: what the panel lists (a disk other than a loop
# image, a network share, a ZFS data set, a FUSE file system on a device or host).
counts_as_drive() {
  case $1 in
    nfs | nfs4 | cifs | smb3 | smbfs | afs | ceph | glusterfs | davfs | zfs) return 0 ;;
    fuse | fuseblk | fuse.*) [[ $2 == /dev/* || $2 == *:* ]] ; return ;;
  esac
  [[ $2 == /dev/* && $2 != /dev/loop* ]]
}

# The drives, the places covered below and the copies live on a memory file
# system over /mnt, which covers whatever the machine has mounted there.
scratch=/mnt
mapfile -t drives < <(tac /proc/self/mountinfo | while read -r -a field; do
  for ((separator = 6; separator < ${#field[@]}; separator++)); do
    [ "${field[separator]}" = - ] && break
  done
  counts_as_drive "${field[separator + 1]}" "$(printf '%b' "${field[separator + 2]}")" && printf '%b\n' "${field[4]}"
done | grep -vxF -e "${FIXED_DRIVES_KEEP-}" || true)

# needs_no_view PLACE: nothing here reads the files at PLACE: "/" stays the
# processes' root below what covers it, and /mnt is covered as a whole.
needs_no_view() { [ "$1" = / ] || [[ $1 == "$scratch" || $1 == "$scratch"/* ]]; }

# cover PLACE: mounts over the drive at PLACE something that is no drive.
cover() {
  if needs_no_view "$1"; then
    if [ -d "$1" ]; then mount -t tmpfs -o size=1m tmpfs "$1"; else mount --bind /dev/null "$1"; fi
  elif [ -d "$1" ]; then
    mount -t overlay overlay -o "lowerdir=$1:$scratch/.empty" "$1"
  else
    local copy
    copy=$(mktemp "$scratch/.copies/XXXXXX")
    cp "$1" "$copy" 2>/dev/null || true
    mount --bind "$copy" "$1"
  fi || { echo "fixed drives: cannot cover the drive at $1" >&2; exit 1; }
}

# Listed from the last mount to the first, so a drive mounted inside another is
# covered while its place can still be reached; what lies in /mnt is covered
# before /mnt is.
for place in "${drives[@]}"; do
  if needs_no_view "$place"; then cover "$place"; fi
done
mount -t tmpfs -o size=8m,mode=755 tmpfs "$scratch"
mkdir "$scratch/.empty" "$scratch/.copies"
for place in "${drives[@]}"; do
  if ! needs_no_view "$place"; then cover "$place"; fi
done

mkdir "$scratch/a" "$scratch/b"
mount -t tmpfs -o size=3g /dev/spacewarden-a "$scratch/a"
mount -t tmpfs -o size=700m /dev/spacewarden-b "$scratch/b"
head -c 1500000 /dev/zero >"$scratch/b/used"

exec "$@"
