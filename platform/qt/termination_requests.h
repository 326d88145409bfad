#pragma once
// Requests from outside to end the program (SIGTERM, SIGINT, SIGHUP on POSIX),
// delivered on the window thread so that the main window can close in order.

#include <functional>

class QObject;

namespace platform {

// Calls `onRequest` on the window thread for every request that arrives; the
// watch lives as long as `owner`. The signal handler itself only writes a byte
// to a pipe, so no toolkit code runs inside it.
void WatchTerminationRequests(QObject& owner, std::function<void()> onRequest);

}  // namespace platform
