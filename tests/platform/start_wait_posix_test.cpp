// The waits of start-up and termination requests: while a wait lasts, a request
// held back (since before, or made meanwhile) ends the process by its default
// action, and afterwards the requests are held back again; a step of start-up
// that does not end gives a request the same end from the alarm's thread.
#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "platform/start_wait.h"

namespace {

sigset_t Requests() {
  sigset_t requests;
  sigemptyset(&requests);
  for (const int request : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&requests, request);
  return requests;
}

bool Held() {
  sigset_t blocked;
  ::pthread_sigmask(SIG_BLOCK, nullptr, &blocked);
  return sigismember(&blocked, SIGTERM) == 1 && sigismember(&blocked, SIGINT) == 1 &&
         sigismember(&blocked, SIGHUP) == 1;
}

// Runs `body` in a child process that holds the requests back, as start-up
// does, with their default actions; the child's wait status.
int InAStartingChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child == 0) {
    for (const int request : {SIGTERM, SIGINT, SIGHUP}) ::signal(request, SIG_DFL);
    const sigset_t requests = Requests();
    ::pthread_sigmask(SIG_BLOCK, &requests, nullptr);
    body();
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return status;
}

bool EndedBy(int status, int request) { return WIFSIGNALED(status) && WTERMSIG(status) == request; }

TEST(StartWait, ARequestHeldBackEndsTheProcessOnceTheWaitBegins) {
  for (const int request : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(request);
    const int status = InAStartingChild([request] {
      ::kill(::getpid(), request);
      const platform::StartWait waiting;
      ::_exit(3);  // never reached
    });
    EXPECT_TRUE(EndedBy(status, request)) << "wait status " << status;
  }
}

TEST(StartWait, HoldsTheRequestsBackAgainWhenItEndsAndChangesNothingWhereTheyAreTaken) {
  const int status = InAStartingChild([] {
    {
      const platform::StartWait waiting;
      if (Held()) ::_exit(2);
    }
    if (!Held()) ::_exit(3);
  });
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;
  // A thread that takes the requests (this one) is left so.
  ASSERT_FALSE(Held());
  {
    const platform::StartWait waiting;
    EXPECT_FALSE(Held());
  }
  EXPECT_FALSE(Held());
}

TEST(LongStartStep, AStepThatDoesNotEndIsEndedByARequest) {
  const int status = InAStartingChild([] {
    ::kill(::getpid(), SIGTERM);
    const platform::LongStartStep step;
    // A step that hangs, with every request held back on this thread.
    for (;;) ::pause();
  });
  EXPECT_TRUE(EndedBy(status, SIGTERM)) << "wait status " << status;
}

}  // namespace
