#pragma once
// The program's connection to the X11 display, for the requests Qt has no call
// for (X11 desktops only: the POSIX side of the services that use it).

#include <xcb/xcb.h>

namespace platform::qt {

// Qt's own connection, or null when the program is not on X11 (Wayland, or no
// application yet).
xcb_connection_t* X11Connection();

}  // namespace platform::qt
