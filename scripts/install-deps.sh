#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, when
# they are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  # tool chain
  g++ cmake ninja-build pkg-config
  # the Windows cross build (std::thread needs the posix flavour) and Wine to test it
  g++-mingw-w64-x86-64-posix wine64
  # libraries
  qt6-base-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev libfreexl-dev libxcb1-dev
  # a Japanese font for the drive lines and the dialogs
  fonts-vlgothic
  # a virtual display, its tools and the workbook writer of the tests
  xvfb xdotool x11-utils trayer imagemagick python3-xlwt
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
echo "Installing: ${missing[*]}"
"${sudo_prefix[@]}" apt-get update -qq
"${sudo_prefix[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
