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

}  // namespace platform
