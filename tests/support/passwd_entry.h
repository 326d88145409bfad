#pragma once
// The account tests compare with what the system's databases say of the running
// uid, which needs a passwd entry for it; a container may run a uid that has none.

#include <pwd.h>
#include <unistd.h>

#include "tests/support/skip.h"

#define SW_SKIP_WITHOUT_PASSWD_ENTRY()                                                         \
  do {                                                                                         \
    if (::getpwuid(::geteuid()) == nullptr)                                                    \
      SW_SKIP(::test::Lack::kPasswdEntry, "uid " << ::geteuid() << " has no passwd entry");    \
  } while (false)
