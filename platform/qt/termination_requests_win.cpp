#include "platform/qt/termination_requests.h"

namespace platform {

// A Windows desktop program is asked to end through its windows (end of the
// logon session, a close request), which Qt turns into close events already.
void WatchTerminationRequests(QObject&, std::function<void()>) {}

}  // namespace platform
