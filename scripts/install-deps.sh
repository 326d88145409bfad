#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# they are missing. Uses sudo when not run as root. What the package tools say
# goes to build/install-deps.log; the screen gets one line, or the log's end
# when the installation fails.
set -euo pipefail

packages=(
  # tool chains: GCC, and Clang for the second compiler's build
  g++ clang cmake ninja-build pkg-config
  # the Windows cross build (std::thread needs the posix flavour) and Wine to test it
  g++-mingw-w64-x86-64-posix wine64
  # libraries
  qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev libfreexl-dev libxcb1-dev libxcb-damage0-dev
  # a Japanese font for the drive lines and the dialogs, and Qt's Japanese texts
  # for its standard dialogs
  fonts-vlgothic qt6-translations-l10n
  # a virtual display, its tools and the workbook writer of the tests
  xvfb xdotool x11-utils trayer imagemagick python3-xlwt
  # the Debian package: its library dependencies, build flags and checks
  dpkg-dev lintian desktop-file-utils appstream
  # a notification daemon on a private session bus, for the low-space notification test
  dunst dbus dbus-x11
  # a FUSE file system that hangs, for the hung-drive test
  fuse3 libfuse3-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_prefix=()
[ "$(id -u)" -eq 0 ] || sudo_prefix=(sudo)
log=$(cd "$(dirname "$0")/.." && pwd)/build/install-deps.log
mkdir -p "$(dirname "$log")"
echo "Installing ${missing[*]} (log: $log)"
if ! { "${sudo_prefix[@]}" apt-get update -qq &&
  "${sudo_prefix[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
  tail -n 30 "$log" >&2
  echo "Installing the packages failed; the whole output is in $log" >&2
  exit 1
fi
