#pragma once
// Threads that make system calls on the program's behalf and may get stuck in
// them. Such a thread takes none of the process's signals, so a termination
// request always reaches the window thread's handler even while the thread waits
// in the kernel; and it is never joined, so nothing waits for it, not even the
// program's end.

#include <functional>

namespace platform {

// Starts `work` on a detached thread named `name` (up to 15 characters, for the
// system's thread lists). False when the system cannot start a thread.
bool StartBackgroundThread(const char* name, std::function<void()> work);

#ifdef _WIN32
// Called once, just before the process ends with its status: waits until every
// background thread whose work has returned has ended in the system (for a few
// seconds at most), and from then on a thread whose work returns waits for the
// process's end instead of ending. Wine (10) gives a process that ends while
// one of its threads is ending on its own the status 0, whatever the status
// was; a thread still at work when the process ends is ended with it, which
// loses nothing.
void SettleBackgroundThreadsForTheEnd();
#endif

}  // namespace platform
