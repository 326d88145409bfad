#!/usr/bin/env bash
# install-deps.sh [test] [package]: installs the Debian packages that are
# missing, for building and running the widget and, when named, for its tests
# (scripts/test.sh) and for making its package (scripts/package.sh). Uses sudo
# when not run as root. What the package tools say goes to
# build/install-deps.log; the screen gets one line, or the log's end when the
# installation fails. The package names are those of Debian 12 (bookworm) and
# Debian 13 (trixie) alike; on another release the script says so and tries them.
set -euo pipefail

release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}:${VERSION_CODENAME:-}") || release=
case $release in
  debian:bookworm | debian:trixie) ;;
  *) echo "install-deps.sh: made for Debian 12 and 13, not for ${release:-this system}; trying their packages" >&2 ;;
esac

# Building the widget and running it, also without a display of one's own.
packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libfreexl-dev libxcb1-dev
  # Qt's platform interface, which brings its screens up to date after the X
  # server's monitors changed (platform/qt/monitor_changes.h)
  qt6-base-private-dev
  # a Japanese font for the drive lines and the dialogs, and Qt's Japanese texts
  # for its standard dialogs
  fonts-vlgothic qt6-translations-l10n
  # a virtual display, its tools and the screenshot scripts/run.sh takes
  xvfb xdotool x11-utils imagemagick
)
needs_japanese_locale=false
for set in "$@"; do
  case $set in
    test)
      needs_japanese_locale=true
      packages+=(
        # Clang for the second compiler's build; the Windows cross build (std::thread
        # needs the posix flavour) and Wine to test it
        clang g++-mingw-w64-x86-64-posix wine64
        # the Japanese locale Wine takes its code page (CP932) from
        locales
        # the house style's check of the sources (scripts/check_format.sh)
        clang-format
        # the Windows program's icon drawn from the SVG and packed as .ico, and its installer
        librsvg2-bin icoutils nsis
        libgtest-dev libgmock-dev libbenchmark-dev libxcb-damage0-dev
        # a notification area, a window manager with docks, the monitors' tool, the
        # workbook writer of the tests
        trayer openbox x11-xserver-utils xauth python3-xlwt
        # a Wayland session with and without XWayland, and Qt's Wayland platform
        weston xwayland qt6-wayland
        # a FUSE file system that hangs, for the hung-drive test
        fuse3 libfuse3-dev
        # a notification daemon on a private session bus, for the low-space notification
        # test, and systemd's busctl, which dunstctl asks the daemon's history with
        dunst dbus dbus-x11 systemd
        # the installed-package test checks the package as scripts/package.sh does;
        # dpkg-source (dpkg-dev) unpacks FreeXL's source for the Windows build
        dpkg-dev lintian desktop-file-utils appstream
        # the screen readers' bus and a client of it, for the accessibility test
        dbus-bin at-spi2-core python3-pyatspi
        # the faces the font tests choose (DejaVu Sans and Serif, upright and oblique)
        fonts-dejavu-core fonts-dejavu-extra
        # the tests' Python scripts and the summary of scripts/test.sh
        python3
      )
      ;;
    package)
      # the Debian package: its library dependencies, build flags and checks; the
      # Windows zip and installer: the cross build, its icon and NSIS
      packages+=(dpkg-dev lintian desktop-file-utils appstream
        g++-mingw-w64-x86-64-posix librsvg2-bin icoutils nsis)
      ;;
    *)
      echo "install-deps.sh: no set of packages \"$set\" (test, package)" >&2
      exit 2
      ;;
  esac
done

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
# The tests' Wine takes its code page (CP932) from the Japanese locale.
japanese_locale_missing() { $needs_japanese_locale && ! locale -a 2>/dev/null | grep -qx 'ja_JP.utf8'; }
if [ ${#missing[@]} -eq 0 ] && ! japanese_locale_missing; then exit 0; fi

sudo_prefix=()
[ "$(id -u)" -eq 0 ] || sudo_prefix=(sudo)
log=$(cd "$(dirname "$0")/.." && pwd)/build/install-deps.log
mkdir -p "$(dirname "$log")"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]} (log: $log)"
  if ! { "${sudo_prefix[@]}" apt-get update -qq &&
    "${sudo_prefix[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    echo "Installing the packages failed; the whole output is in $log" >&2
    exit 1
  fi
fi
if japanese_locale_missing; then
  echo "Generating the locale ja_JP.UTF-8 (log: $log)"
  if ! { "${sudo_prefix[@]}" sed -i 's/^# *\(ja_JP.UTF-8 UTF-8\)/\1/' /etc/locale.gen &&
    "${sudo_prefix[@]}" locale-gen; } >>"$log" 2>&1 || japanese_locale_missing; then
    tail -n 30 "$log" >&2
    echo "Generating the locale failed; the whole output is in $log" >&2
    exit 1
  fi
fi
