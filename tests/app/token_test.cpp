#include <pwd.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/mToken.h"
#include "tests/support/passwd_entry.h"

namespace {

// The passwd entry of the effective user, independent of USER or LOGNAME.
rt::Text RunningAccount() {
  const passwd* entry = getpwuid(geteuid());
  return entry == nullptr ? rt::Text() : rt::FromUtf8(entry->pw_name);
}

TEST(GetTokenUser, NamesTheAccountThatRunsTheProcess) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  rt::Text domain;
  rt::Text account;
  ASSERT_TRUE(F_GetTokenUser(domain, account));
  EXPECT_EQ(account, RunningAccount());
  EXPECT_EQ(domain, u"Unix User");
}

}  // namespace
