#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sid/mSid.h"
#include "tests/support/passwd_entry.h"

namespace {

// The running account and its primary group, as the system's databases name them.
struct RunningAccount {
  rt::Text user;
  rt::Text group;
  std::string uid;
  std::string gid;
};

RunningAccount Running() {
  const passwd* user = getpwuid(geteuid());
  EXPECT_NE(user, nullptr);
  if (user == nullptr) return {};
  const group* primary = getgrgid(user->pw_gid);
  return {rt::FromUtf8(user->pw_name), primary ? rt::FromUtf8(primary->gr_name) : rt::Text(),
          std::to_string(user->pw_uid), std::to_string(user->pw_gid)};
}

// The domain as the lookup leaves it: the name, a NUL, blanks to 255 characters.
rt::Text DomainBuffer(std::u16string_view name) {
  rt::Text buffer(name);
  buffer.push_back(u'\0');
  buffer.resize(255, u' ');
  return buffer;
}

TEST(LookupNameSid, FindsTheRunningAccountAndItsGroup) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const RunningAccount running = Running();
  const struct {
    rt::Text account;
    std::string sidText;
    std::u16string domain;
    std::int32_t use;
  } cases[] = {
      {running.user, "S-1-22-1-" + running.uid, u"Unix User", 1},
      {u"Unix Group\\" + running.group, "S-1-22-2-" + running.gid, u"Unix Group", 2},
  };
  for (const auto& c : cases) {
    std::vector<std::uint32_t> cells{7, 7, 7, 7, 7, 7};
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_NE(F_LookupNameSid(u"", c.account, cells, domain, use), 0) << rt::Utf8(c.account);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.size(), 2 + ((cells[0] >> 8) & 0xFF));
    EXPECT_EQ(rt::Utf8(F_SidToText(cells)), c.sidText);
    EXPECT_EQ(domain, DomainBuffer(c.domain));
    EXPECT_EQ(use, c.use);
  }
}

TEST(LookupNameSid, UnknownNameLeavesTheCells) {
  for (const std::u16string account : {u"sw-no-such-account", u"", u"Nowhere\\root"}) {
    std::vector<std::uint32_t> cells{7, 7, 7};
    rt::Text domain = u"before";
    std::int32_t use = 5;
    EXPECT_EQ(F_LookupNameSid(u"", account, cells, domain, use), 0) << rt::Utf8(account);
    EXPECT_EQ(cells, (std::vector<std::uint32_t>{7, 7, 7}));
    EXPECT_EQ(domain, u"before");
    EXPECT_EQ(use, 5);
  }
}

TEST(LookupSidName, NamesUsersAndGroupsByIdentifier) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const RunningAccount running = Running();
  const struct {
    std::string sidText;
    rt::Text account;
    std::u16string domain;
  } cases[] = {
      {"S-1-22-1-" + running.uid, running.user, u"Unix User"},
      {"S-1-22-2-" + running.gid, running.group, u"Unix Group"},
  };
  for (const auto& c : cases) {
    const platform::OwnedSid sid = F_TextToSid(rt::FromUtf8(c.sidText));
    rt::Text account;
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_NE(F_LookupSidName(u"", sid.Bytes(), account, domain, use), 0) << c.sidText;
    EXPECT_EQ(account, c.account);
    EXPECT_EQ(domain, c.domain);
  }
}

TEST(LookupSidName, IdentifierWithoutAccountFails) {
  for (const std::u16string text : {u"S-1-5-18", u"S-1-22-3-0", u"S-1-22-1-4294967295"}) {
    const platform::OwnedSid sid = F_TextToSid(text);
    rt::Text account;
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_EQ(F_LookupSidName(u"", sid.Bytes(), account, domain, use), 0) << rt::Utf8(text);
    EXPECT_EQ(account, u"");
    EXPECT_EQ(domain, u"");
  }
}

}  // namespace
