#include "platform/qt/instance_channel.h"

namespace platform {

// The widget is not built for Windows yet, so this side keeps no channel: every
// start finds nobody listening and runs as the first for its settings file. A
// named pipe in the session's namespace would take the listener's place.
struct InstanceListener::Bound final {};

bool KnockAtRunningInstance(const QString&, std::chrono::milliseconds) { return false; }

InstanceListener::InstanceListener(const QString&, std::function<void()>) {}

InstanceListener::~InstanceListener() = default;

}  // namespace platform
