#include "platform/qt/desktop_notifications.h"

namespace platform::qt {

void DesktopNotifications::ActionInvoked(uint id, const QString& action) {
  const auto found = tags_.find(id);
  if (found == tags_.end() || !onAction_) return;
  // A copy: the handler may send another notification, which changes the tags.
  const QString tag = found->second;
  onAction_(action, tag);
}

void DesktopNotifications::Closed(uint id, uint) {
  const auto found = tags_.find(id);
  if (found == tags_.end()) return;
  const auto held = ids_.find(found->second);
  if (held != ids_.end() && held->second == id) ids_.erase(held);
  tags_.erase(found);
}

}  // namespace platform::qt
