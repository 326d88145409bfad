#pragma once
// Runs a piece of a test as another account (uid and gid 65534, "nobody"), as a
// hostile neighbour on the same machine would. Only root can change its account,
// so elsewhere the tests that need one skip. POSIX only.

#ifndef _WIN32

#include <sys/types.h>
#include <unistd.h>

#include <functional>

#include "tests/support/skip.h"

namespace test {

inline constexpr uid_t kOtherUid = 65534;

// True when this process may act as another account.
bool CanActAsAnotherAccount();

// Forks a child that runs `before` as this account, then becomes kOtherUid and
// runs `body`; its exit code is body's result (255 when it could not change).
pid_t StartAsAnotherAccount(const std::function<void()>& before, const std::function<int()>& body);

// Waits for a child and returns its exit code; -1 when it did not end normally.
int ExitCodeOf(pid_t child);

}  // namespace test

#define SW_SKIP_WITHOUT_ANOTHER_ACCOUNT()                                                                             \
  do {                                                                                                                \
    if (!::test::CanActAsAnotherAccount())                                                                            \
      SW_SKIP(::test::Lack::kSecondAccount, "only root can act as another account, and this is uid " << ::geteuid()); \
  } while (false)

#endif
