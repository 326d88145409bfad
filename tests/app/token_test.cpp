#ifdef _WIN32
#include <cstdlib>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

#include "app/mToken.h"
#include "tests/support/passwd_entry.h"
#include "tests/support/wine.h"

namespace {

#ifdef _WIN32
// The names Windows gives every process of the account in USERDOMAIN and USERNAME.
rt::Text Environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? rt::Text() : rt::FromUtf8(value);
}
rt::Text RunningAccount() { return Environment("USERNAME"); }
rt::Text RunningDomain() { return Environment("USERDOMAIN"); }
#else
// The passwd entry of the effective user, independent of USER or LOGNAME.
rt::Text RunningAccount() {
  const passwd* entry = getpwuid(geteuid());
  return entry == nullptr ? rt::Text() : rt::FromUtf8(entry->pw_name);
}
rt::Text RunningDomain() { return u"Unix User"; }
#endif

TEST(GetTokenUser, NamesTheAccountThatRunsTheProcess) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  rt::Text domain;
  rt::Text account;
  ASSERT_TRUE(app::F_GetTokenUser(domain, account));
  EXPECT_EQ(account, RunningAccount());
  EXPECT_EQ(domain, RunningDomain());
}

}  // namespace
