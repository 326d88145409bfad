#pragma once
// What the desktop's window manager is told about the widget beyond Qt's own
// flags: no task button and no pager entry, and a flush of pending requests.

class QWidget;

namespace platform::qt {

// Keeps the window out of the taskbar and the pager. Call before the window is
// first shown and again whenever its native window is re-created.
void SkipTaskbar(QWidget& window);

// Sends the window requests made so far to the display at once.
void FlushWindowRequests();

}  // namespace platform::qt
