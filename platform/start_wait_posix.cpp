#include "platform/start_wait.h"

#include <pthread.h>
#include <signal.h>

#include <atomic>

#include "platform/alarm.h"

namespace platform {
namespace {

sigset_t Requests() {
  sigset_t requests;
  sigemptyset(&requests);
  sigaddset(&requests, SIGTERM);
  sigaddset(&requests, SIGINT);
  sigaddset(&requests, SIGHUP);
  return requests;
}

// Whether the calling thread holds back every request.
bool HeldBack() {
  sigset_t blocked;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  return sigismember(&blocked, SIGTERM) == 1 && sigismember(&blocked, SIGINT) == 1 &&
         sigismember(&blocked, SIGHUP) == 1;
}

}  // namespace

StartWait::StartWait() : released_(HeldBack()) {
  const sigset_t requests = Requests();
  // A request held back since before is delivered here, and ends the process.
  if (released_) ::pthread_sigmask(SIG_UNBLOCK, &requests, nullptr);
}

StartWait::~StartWait() {
  const sigset_t requests = Requests();
  if (released_) ::pthread_sigmask(SIG_BLOCK, &requests, nullptr);
}

struct LongStartStep::Watch {
  std::atomic<bool> over{false};
};

namespace {

// On the alarm's thread, once the step has lasted long, until it is over: a
// request held back, or made meanwhile, is taken and made again for this
// thread alone, which then lets it through, so its default action ends the
// process. The poll lets the step's end stop the watch soon.
void EndOnRequestUntilOver(const LongStartStep::Watch& watch) {
  const sigset_t requests = Requests();
  constexpr timespec kPoll{0, 20'000'000};
  while (!watch.over.load()) {
    siginfo_t info{};
    const int request = ::sigtimedwait(&requests, &info, &kPoll);
    if (request > 0) {
      ::pthread_sigmask(SIG_UNBLOCK, &requests, nullptr);
      ::raise(request);
    }
  }
}

}  // namespace

LongStartStep::LongStartStep() {
  if (!HeldBack()) return;
  watch_ = std::make_shared<Watch>();
  alarm_ = MakeSystemAlarm([watch = watch_] { EndOnRequestUntilOver(*watch); });
  if (alarm_) alarm_->Set(std::chrono::steady_clock::now() + kLongStartStep);
}

LongStartStep::~LongStartStep() {
  if (!alarm_) return;
  watch_->over.store(true);
  // Waits for a watch under way.
  alarm_.reset();
}

}  // namespace platform
