#include "platform/background_thread.h"

#include <system_error>
#include <thread>
#include <utility>

namespace platform {

// Console control events and the end of the session reach the window thread by
// their own routes, and a Windows thread has no signal mask to set. The name is
// for POSIX thread lists only.
bool StartBackgroundThread(const char*, std::function<void()> work) {
  try {
    std::thread(std::move(work)).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

}  // namespace platform
