#pragma once
// The window's first frame shown by the display server at the very map: on X11
// a window Qt makes has no background, so until Qt's first paint reaches the
// server, which is some time after the map, the window would show what lay
// below it, or black where a compositor (XWayland, a compositing window manager)
// gives the window storage of its own.

class QWidget;

namespace platform::qt {

// Draws `window` as it stands and gives the drawing to its native window as its
// background, which the server paints at the map, until the window is first
// exposed: from then on Qt paints it, and the background is none again (Qt's
// way, so later exposes flash nothing). Call once the native window exists and
// before it is first shown; elsewhere than on X11 it does nothing.
void PresetFirstFrame(QWidget& window);

}  // namespace platform::qt
