// Ends with status 3 just as eight background threads end on their own: their
// work has returned, and what is left of each is its end in the system. The
// test of the background threads runs it many times (tests/platform/
// background_thread_win_test.cpp).
#include <windows.h>

#include <atomic>

#include "platform/background_thread.h"

int main() {
  constexpr int kThreads = 8;
  const HANDLE go = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const HANDLE allReturned = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (go == nullptr || allReturned == nullptr) return 2;
  std::atomic<int> working{kThreads};
  for (int k = 0; k < kThreads; ++k) {
    const bool started = platform::StartBackgroundThread("ending", [&working, go, allReturned] {
      ::WaitForSingleObject(go, INFINITE);
      if (--working == 0) ::SetEvent(allReturned);
    });
    if (!started) return 2;
  }
  ::SetEvent(go);
  ::WaitForSingleObject(allReturned, INFINITE);
  platform::SettleBackgroundThreadsForTheEnd();
  return 3;
}
