#pragma once
// The account tests compare with what the system's databases say of the running
// uid, which needs a passwd entry for it; a container may run a uid that has none.

#ifdef _WIN32
// Windows accounts have no passwd entries to lack.
#define SW_SKIP_WITHOUT_PASSWD_ENTRY() \
  do {                                 \
  } while (false)
#else
#include <pwd.h>
#include <unistd.h>

#include "tests/support/skip.h"

#define SW_SKIP_WITHOUT_PASSWD_ENTRY()                                                      \
  do {                                                                                      \
    if (::getpwuid(::geteuid()) == nullptr)                                                 \
      SW_SKIP(::test::Lack::kPasswdEntry, "uid " << ::geteuid() << " has no passwd entry"); \
  } while (false)
#endif
