#include "platform/qt/desktop_notifications.h"

namespace platform::qt {

void DesktopNotifications::ActionInvoked(uint id, const QString& action) {
  const auto found = tags_.find(id);
  if (found == tags_.end() || !onAction_) return;
  // A copy: the handler may send another notification, which changes the tags.
  const QString tag = found->second;
  onAction_(action, tag);
}

void DesktopNotifications::Closed(uint id, uint) { tags_.erase(id); }

}  // namespace platform::qt
