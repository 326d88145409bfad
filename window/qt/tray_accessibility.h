#pragma once
// What screen readers are told of the notification-area icon where Qt draws it
// in a window of its own (a tray of the XEmbed kind, as on most X11 desktops):
// a push button named by the first line of the icon's tip ("Spacewarden"),
// described by the tip's other lines (a low drive's "/home: 残りわずか"), whose
// press is a left click on the icon and whose menu action a right click, so the
// program does what it does for a click. The icon is listed once among the
// application's windows, also when docked in the tray, which Qt's own list
// leaves out as an embedded window. Where the icon lives in the desktop's own
// panel (a StatusNotifierItem host), the panel makes it accessible itself.

namespace window::qt {

// Installs the interfaces with the toolkit's accessibility, before the
// application's and the icon's are asked for (Qt keeps the first interface it
// made for an object); once is enough, more calls do nothing.
void InstallTrayAccessibility();

}  // namespace window::qt
