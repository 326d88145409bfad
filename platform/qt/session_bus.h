#pragma once
// The desktop session's message bus, as the session gives it. Without one, the
// D-Bus library would start a bus of its own for the process on first use (its
// autolaunch: a dbus-launch and a dbus-daemon that outlive the widget); the
// widget never does: it runs without the bus, so without desktop notifications
// (the tray's balloon stands in), and says so once on stderr.

namespace platform {

// Call before the application object and while no other thread runs: it may
// set DBUS_SESSION_BUS_ADDRESS for this process.
void UseOnlyTheSessionsBus();

}  // namespace platform
