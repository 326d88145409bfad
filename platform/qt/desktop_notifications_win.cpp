#include "platform/qt/desktop_notifications.h"

namespace platform::qt {

// Windows has no freedesktop notification service: the fallback it is.
void DesktopNotifications::Send(const QString&, const QString&, Urgency, bool, std::function<void()> fallback) {
  fallback();
}

}  // namespace platform::qt
