#include "platform/background_thread.h"

#include <windows.h>

#include <algorithm>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The process's end waits this long at most for the threads that are ending.
constexpr ULONGLONG kEndingThreadWait = 5000;

// The threads whose work has returned, by a handle that tells when each has
// ended in the system; and whether the process is ending.
struct EndingThreads {
  std::mutex lock;
  std::vector<HANDLE> handles;
  bool processEnding = false;
};

// Never destroyed: threads still reach it while the process's end runs the
// destructors of statics.
EndingThreads& Ending() {
  static EndingThreads* const ending = new EndingThreads;
  return *ending;
}

bool Ended(HANDLE thread) { return ::WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }

// The calling thread's work is over: it ends, counted among the ending threads,
// unless the process is ending, which it then waits for.
void EndOrWaitForTheProcessEnd() {
  HANDLE self = nullptr;
  if (!::DuplicateHandle(::GetCurrentProcess(), ::GetCurrentThread(), ::GetCurrentProcess(), &self, SYNCHRONIZE, FALSE,
                         0)) {
    self = nullptr;
  }
  EndingThreads& ending = Ending();
  {
    std::lock_guard guard(ending.lock);
    if (!ending.processEnding) {
      // Threads that have ended since are forgotten, so the list stays short.
      std::erase_if(ending.handles, [](HANDLE thread) { return Ended(thread) && ::CloseHandle(thread); });
      if (self != nullptr) ending.handles.push_back(self);
      return;
    }
  }
  if (self != nullptr) ::CloseHandle(self);
  for (;;) ::Sleep(INFINITE);
}

}  // namespace

// Console control events and the end of the session reach the window thread by
// their own routes, and a Windows thread has no signal mask to set. The name is
// for POSIX thread lists only.
bool StartBackgroundThread(const char*, std::function<void()> work) {
  try {
    std::thread([work = std::move(work)]() mutable {
      work();
      // What the work holds is let go before the thread counts as ending.
      work = nullptr;
      EndOrWaitForTheProcessEnd();
    }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void SettleBackgroundThreadsForTheEnd() {
  EndingThreads& ending = Ending();
  std::vector<HANDLE> handles;
  {
    std::lock_guard guard(ending.lock);
    ending.processEnding = true;
    handles.swap(ending.handles);
  }
  const ULONGLONG deadline = ::GetTickCount64() + kEndingThreadWait;
  for (HANDLE thread : handles) {
    const ULONGLONG now = ::GetTickCount64();
    ::WaitForSingleObject(thread, now < deadline ? static_cast<DWORD>(deadline - now) : 0);
    ::CloseHandle(thread);
  }
}

}  // namespace platform
