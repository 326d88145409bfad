#include "platform/start_wait.h"

#include <pthread.h>
#include <signal.h>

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

}  // namespace platform
