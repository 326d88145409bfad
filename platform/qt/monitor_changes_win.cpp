#include "platform/qt/monitor_changes.h"

namespace platform::qt {

// Qt's Windows platform reports every change of the displays itself.
class MonitorChanges::Watch {};

MonitorChanges::MonitorChanges(QObject& owner, std::function<void()>) : QObject(&owner) {}

MonitorChanges::~MonitorChanges() = default;

}  // namespace platform::qt
