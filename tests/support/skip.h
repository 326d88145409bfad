#pragma once
// Skipping a test this machine cannot run. The CI machine (CI=true) is meant to run
// every test: there a skip fails the test instead, unless what is missing is
// something a CI machine may really lack, so a test that stopped running is seen.

#include <gtest/gtest.h>

namespace test {

// What a machine may lack that a test needs.
enum class Lack {
  kPrivateMountNamespace,  // containers often forbid one: a CI machine may lack it
  kPasswdEntry,            // a container may run a bare uid: a CI machine may lack it
  kSecondAccount,          // acting as another account needs root: a CI machine may run as a user
  kProgram,                // a program the test asks (findmnt): installed on the CI machine
  kRoot,                   // files of other accounts need root to make: CI runs as root
};

bool MayBeLackingHere(Lack lack);

}  // namespace test

// SW_SKIP(lack, reason): skips the running test with the reason (anything that
// streams into a test message), or fails it where the lack is not acceptable.
#define SW_SKIP(lack, reason)                                                              \
  do {                                                                                     \
    if (!::test::MayBeLackingHere(lack)) GTEST_FAIL() << reason << " (on the CI machine)"; \
    GTEST_SKIP() << reason;                                                                \
  } while (false)
