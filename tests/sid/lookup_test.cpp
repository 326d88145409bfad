#ifdef _WIN32
#include <cstdlib>
#else
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sid/mSid.h"
#include "tests/support/passwd_entry.h"
#include "tests/support/sides.h"
#include "tests/support/wine.h"

namespace {

// An account of the platform with its identifier text, domain and type.
struct Account {
  rt::Text lookupName;  // the name to look it up by: plain, or domain "\\" name
  rt::Text name;
  std::string sidText;
  std::u16string domain;
  std::int32_t use;
};

#ifdef _WIN32
// Accounts of the same name on every Windows machine: the local system account
// (a well-known group, 5) and the administrators group (an alias, 4).
std::vector<Account> KnownAccounts() {
  return {{u"SYSTEM", u"SYSTEM", "S-1-5-18", u"NT AUTHORITY", 5},
          {u"BUILTIN\\Administrators", u"Administrators", "S-1-5-32-544", u"BUILTIN", 4}};
}

// The account that runs the tests, by the name Windows gives every process.
rt::Text RunningUser() {
  const char* name = std::getenv("USERNAME");
  return name == nullptr ? rt::Text() : rt::FromUtf8(name);
}
#else
// The running account and its primary group, as the system's databases name them.
std::vector<Account> KnownAccounts() {
  const passwd* user = getpwuid(geteuid());
  EXPECT_NE(user, nullptr);
  if (user == nullptr) return {};
  const group* primary = getgrgid(user->pw_gid);
  const rt::Text groupName = primary ? rt::FromUtf8(primary->gr_name) : rt::Text();
  const rt::Text userName = rt::FromUtf8(user->pw_name);
  return {{userName, userName, "S-1-22-1-" + std::to_string(user->pw_uid), u"Unix User", 1},
          {u"Unix Group\\" + groupName, groupName, "S-1-22-2-" + std::to_string(user->pw_gid), u"Unix Group", 2}};
}
#endif

// The domain as the lookup leaves it: the name, a NUL, blanks to 255 characters.
rt::Text DomainBuffer(std::u16string_view name) {
  rt::Text buffer(name);
  buffer.push_back(u'\0');
  buffer.resize(255, u' ');
  return buffer;
}

TEST(LookupNameSid, FindsKnownAccounts) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  for (const Account& known : KnownAccounts()) {
    std::vector<std::uint32_t> cells{7, 7, 7, 7, 7, 7};
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_NE(sid::F_LookupNameSid(u"", known.lookupName, cells, domain, use), 0) << rt::Utf8(known.lookupName);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells.size(), 2 + ((cells[0] >> 8) & 0xFF));
    EXPECT_EQ(rt::Utf8(sid::F_SidToText(cells)), known.sidText);
    EXPECT_EQ(domain, DomainBuffer(known.domain));
    EXPECT_EQ(use, known.use);
  }
}

TEST(LookupNameSid, UnknownNameLeavesTheCells) {
  const struct {
    std::u16string account;
    test::Sides sides{};
  } cases[] = {
      {u"sw-no-such-account"},
      {u"", {.windowsDiffers = "Windows takes the empty name for the name of a domain and finds it"}},
      {u"Nowhere\\" + KnownAccounts().front().name},
#ifdef _WIN32
      {u"Nowhere\\" + RunningUser(), {.wineDiffers = test::wine::kAccountInAnyDomain}},
#endif
  };
  for (const auto& c : cases) {
    if (test::SkipsRow(c.sides)) continue;
    std::vector<std::uint32_t> cells{7, 7, 7};
    rt::Text domain = u"before";
    std::int32_t use = 5;
    EXPECT_EQ(sid::F_LookupNameSid(u"", c.account, cells, domain, use), 0) << rt::Utf8(c.account);
    EXPECT_EQ(cells, (std::vector<std::uint32_t>{7, 7, 7}));
    EXPECT_EQ(domain, u"before");
    EXPECT_EQ(use, 5);
  }
}

TEST(LookupSidName, NamesKnownAccountsByIdentifier) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  for (const Account& known : KnownAccounts()) {
    const platform::OwnedSid sid = sid::F_TextToSid(rt::FromUtf8(known.sidText));
    rt::Text account;
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_NE(sid::F_LookupSidName(u"", sid.Bytes(), account, domain, use), 0) << known.sidText;
    EXPECT_EQ(account, known.name);
    EXPECT_EQ(domain, known.domain);
    EXPECT_EQ(use, known.use);
  }
}

TEST(LookupSidName, IdentifierWithoutAccountFails) {
  // S-1-5-18 names no account outside Windows.
  for (const std::u16string text : {u"S-1-22-3-0", u"S-1-22-1-4294967295", u"S-1-5-21-1-2-3-4",
#ifndef _WIN32
                                    u"S-1-5-18"
#endif
       }) {
    const platform::OwnedSid sid = sid::F_TextToSid(text);
    rt::Text account;
    rt::Text domain;
    std::int32_t use = 0;
    EXPECT_EQ(sid::F_LookupSidName(u"", sid.Bytes(), account, domain, use), 0) << rt::Utf8(text);
    EXPECT_EQ(account, u"");
    EXPECT_EQ(domain, u"");
  }
}

}  // namespace
