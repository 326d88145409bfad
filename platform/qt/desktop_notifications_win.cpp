#include "platform/qt/desktop_notifications.h"

// Windows has no freedesktop notification service: the fallback it is.
void DesktopNotifications::Send(const QString&, const QString&, Urgency, std::function<void()> fallback) {
  fallback();
}
