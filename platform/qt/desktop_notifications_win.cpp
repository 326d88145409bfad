#include "platform/qt/desktop_notifications.h"

namespace platform::qt {

// Windows has no freedesktop notification service: the fallback it is.
void DesktopNotifications::Send(const Notification&, std::function<void()> fallback) { fallback(); }

void DesktopNotifications::Update(const Notification&) {}

}  // namespace platform::qt
