#include "platform/qt/window_manager_hints.h"

#include <QWidget>

namespace platform::qt {

// Windows keeps tool windows off the taskbar by itself, and SetWindowPos acts at once.
void SkipTaskbar(QWidget&) {}

void FlushWindowRequests() {}

}  // namespace platform::qt
