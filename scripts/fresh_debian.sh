#!/usr/bin/env bash
# fresh_debian.sh [--reuse] [--cores N] SUITE DIR [COMMAND...]: tries the
# repository on a fresh, minimal Debian, as a newcomer's machine would have it.
# Makes a minimal Debian of release SUITE (bookworm for 12, trixie for 13) in
# the new folder DIR with debootstrap, with nothing in it but git and a clone
# of this repository's current commit (in /root/spacewarden), and runs COMMAND
# there (./scripts/test.sh unless named) as root with CI=true, as CI does.
# With --reuse, DIR is one this script made before: the clone is made afresh
# and what was installed in DIR stays. With --cores N, COMMAND runs on the
# first N processors only.
#
# COMMAND runs in a mount namespace of its own whose root is DIR (pivot_root,
# so the tests can make namespaces and roots of their own inside it, as on a
# machine of its own) with fresh /proc, /tmp, /run and /dev/shm, and the
# machine's /dev (with /dev/fuse for the hung-drive test) and /sys. Nothing
# mounted here outlives the run. Needs root; installs debootstrap when missing.
# The packages come from the mirror that apt's own sources name (MIRROR
# overrides it).
set -euo pipefail

usage() {
  echo "usage: $0 [--reuse] [--cores N] bookworm|trixie DIR [COMMAND...]" >&2
  exit 2
}
reuse=false
cores=
while [ $# -gt 0 ]; do
  case $1 in
    --reuse) reuse=true; shift ;;
    --cores) [ $# -ge 2 ] || usage; cores=$2; shift 2 ;;
    --) shift; break ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 2 ] || usage
suite=$1 dir=$2
shift 2
[ $# -gt 0 ] || set -- ./scripts/test.sh
case $suite in bookworm | trixie) ;; *) usage ;; esac
[[ -z $cores || $cores =~ ^[1-9][0-9]*$ ]] || usage
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh_debian.sh: needs root (debootstrap, mounts)" >&2
  exit 1
fi

repository=$(cd "$(dirname "$0")/.." && pwd)
dir=$(mkdir -p "$dir" && cd "$dir" && pwd)
case $dir/ in "$repository"/*)
  echo "fresh_debian.sh: $dir lies inside the repository; choose a folder outside it" >&2
  exit 1
esac
made_here=$dir/etc/fresh_debian_suite

# the first Debian mirror apt's sources name (one-line or deb822 format)
apt_mirror() {
  local sources=() file
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sources+=("$file")
  done
  [ ${#sources[@]} -gt 0 ] || return 0
  awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^https?:/) { print $i; exit } }
      $1 == "URIs:" && $2 !~ /security/ { print $2; exit }' "${sources[@]}"
}

if $reuse; then
  if [ "$(cat "$made_here" 2>/dev/null)" != "$suite" ]; then
    echo "fresh_debian.sh: $dir is no $suite made by this script" >&2
    exit 1
  fi
else
  if [ -n "$(ls -A "$dir")" ]; then
    echo "fresh_debian.sh: $dir is not empty; name a new folder (or --reuse one made before)" >&2
    exit 1
  fi
  command -v debootstrap >/dev/null || {
    echo "Installing debootstrap"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap >/dev/null
  }
  mirror=${MIRROR:-$(apt_mirror)}
  mirror=${mirror:-http://deb.debian.org/debian}
  echo "Making a minimal Debian $suite in $dir from $mirror (log: $dir.debootstrap.log)"
  if ! debootstrap --variant=minbase --include=git,ca-certificates "$suite" "$dir" "$mirror" \
    >"$dir.debootstrap.log" 2>&1; then
    tail -n 20 "$dir.debootstrap.log" >&2
    echo "fresh_debian.sh: debootstrap failed; the whole output is in $dir.debootstrap.log" >&2
    exit 1
  fi
  echo "$suite" >"$made_here"
fi
cp /etc/resolv.conf "$dir/etc/resolv.conf"

# the clone: the current commit, on a branch of the same name as here
clone=$dir/root/spacewarden
rm -rf "$clone"
# Under sudo the repository is another user's, which git refuses to read unless
# told that it is safe; the user named it by running this script from it.
git_config=$(mktemp)
printf '[safe]\n\tdirectory = *\n' >"$git_config"
reading_git() { GIT_CONFIG_GLOBAL=$git_config git "$@"; }
commit=$(reading_git -C "$repository" rev-parse HEAD)
branch=$(reading_git -C "$repository" symbolic-ref --short -q HEAD || echo fresh)
reading_git clone -q --no-checkout "$repository" "$clone"
reading_git -C "$clone" fetch -q "$repository" "$commit"
rm -f "$git_config"
git -C "$clone" checkout -q -B "$branch" "$commit"
echo "Running ${*} in $dir on $branch at $(git -C "$clone" log -1 --format='%h %s')"

pin=()
[ -z "$cores" ] || pin=(taskset -c "0-$((cores - 1))")
# shellcheck disable=SC2016  # expanded by the inner shell
exec unshare --mount --propagation private bash -c '
  set -euo pipefail
  dir=$1
  shift
  mount --bind "$dir" "$dir"
  mount -t proc proc "$dir/proc"
  mount --rbind /sys "$dir/sys"
  mount --rbind /dev "$dir/dev"
  mount -t tmpfs -o mode=1777 tmpfs "$dir/dev/shm"
  mount -t tmpfs -o mode=1777 tmpfs "$dir/tmp"
  mount -t tmpfs -o mode=755 tmpfs "$dir/run"
  mkdir -p "$dir/run/lock" "$dir/.old_root"
  cd "$dir"
  pivot_root . .old_root
  cd /
  /.old_root/usr/bin/umount -l /.old_root
  rmdir /.old_root
  exec env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    TERM="${TERM:-dumb}" CI=true bash -c "cd /root/spacewarden && exec \"\$@\"" bash "$@"
' bash "$dir" "${pin[@]}" "$@"
