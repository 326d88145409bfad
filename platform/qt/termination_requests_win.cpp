#include "platform/qt/termination_requests.h"

namespace platform::qt {

// A Windows desktop program is asked to end through its windows (end of the
// logon session, a close request), which Qt turns into close events already;
// there is nothing to hold back or watch.
struct TerminationWatch::Installed final {};

void HoldTerminationRequests() {}

TerminationWatch::TerminationWatch(std::function<void()>) {}

TerminationWatch::~TerminationWatch() = default;

}  // namespace platform::qt
