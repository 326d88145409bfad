# Sourced first by an end-to-end script that reads the widget over AT-SPI: runs
# the script again on a session bus of its own (the bus listens in /dev/shm,
# which the widget over its fixed drives shares; their /tmp is a read-only
# view). After lib.sh and the virtual display, start_accessibility_bus starts
# the AT-SPI bus and has Qt speak to it; ATSPI_PYTHON is the system's Python,
# which Debian's pyatspi is installed for.
if [ -z "${SW_ACCESSIBILITY_BUS:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "SKIP: no dbus-run-session"; exit 77; }
  config=$(mktemp -p /dev/shm)
  cat >"$config" <<'XML'
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=/dev/shm</listen>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
XML
  status=0
  SW_ACCESSIBILITY_BUS=1 dbus-run-session --config-file="$config" -- bash "$0" "$@" || status=$?
  rm -f "$config"
  exit "$status"
fi

ATSPI_PYTHON=/usr/bin/python3

start_accessibility_bus() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || skip "no AT-SPI bus launcher (at-spi2-core)"
  "$ATSPI_PYTHON" -c 'import pyatspi' 2>/dev/null || skip "no pyatspi (python3-pyatspi)"
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  EXTRA_PIDS+=($!)
  # Qt speaks to the AT-SPI bus when asked to, whatever the desktop's settings.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
