/*
 * Forks a child that gives up root before it runs the test's body, and turns its wait status into
 * an exit code.
 */
#include "tests/support/other_account.h"

#ifndef _WIN32

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

bool CanActAsAnotherAccount() { return ::geteuid() == 0; }

pid_t StartAsAnotherAccount(const std::function<void()>& before, const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  before();
  // The groups and gid go first, since after setuid the process may no longer change them.
  const bool changed = ::setgroups(0, nullptr) == 0 && ::setgid(kOtherUid) == 0 && ::setuid(kOtherUid) == 0;
  ::_exit(changed ? body() : -1);
}

int ExitCodeOf(pid_t child) {
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace test

#endif
