#include "platform/security.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/passwd_entry.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// S-1-22-1-<uid>: revision, count 2, authority 22, sub-authorities 1 and the uid.
Bytes UnixUserSid(std::uint32_t uid) {
  Bytes sid{1, 2, 0, 0, 0, 0, 0, 22, 1, 0, 0, 0};
  for (int shift = 0; shift < 32; shift += 8) sid.push_back(static_cast<std::uint8_t>(uid >> shift));
  return sid;
}

std::string RunningUserName() {
  const passwd* entry = getpwuid(geteuid());
  return entry == nullptr ? std::string() : std::string(entry->pw_name);
}

TEST(SecuritySid, AllocatesInTheIdentifierLayout) {
  const platform::OwnedSid administrators =
      platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 2, {32, 544, 99, 99, 99, 99, 99, 99});
  ASSERT_TRUE(administrators);
  EXPECT_EQ(Bytes(administrators.Bytes().begin(), administrators.Bytes().end()),
            (Bytes{1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0, 0x20, 0x02, 0, 0}));
  EXPECT_EQ(platform::SidIdentifierAuthority(administrators.Bytes()), (platform::SidAuthority{0, 0, 0, 0, 0, 5}));

  const platform::OwnedSid bare = platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 0, {});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare.Bytes().size(), 8u);
  EXPECT_FALSE(platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 9, {}));
}

TEST(SecuritySid, ValidityNeedsRevisionOneAtMostEightAndTheWholeIdentifier) {
  const struct {
    const char* name;
    Bytes sid;
    bool valid;
  } cases[] = {
      {"one sub-authority", {1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}, true},
      {"none", {1, 0, 0, 0, 0, 0, 0, 5}, true},
      {"trailing bytes", {1, 0, 0, 0, 0, 0, 0, 5, 9, 9, 9, 9}, true},
      {"revision 2", {2, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}, false},
      {"count 9", {1, 9, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 5, 0, 0, 0, 6, 0, 0, 0,
                   7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0},
       false},
      {"cut short", {1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0}, false},
      {"shorter than the header", {1, 0, 0, 0}, false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsValidSid(c.sid), c.valid) << c.name;
}

TEST(SecurityToken, ProcessUserIsTheEffectiveUnixUser) {
  EXPECT_EQ(platform::ProcessUserSid(), UnixUserSid(static_cast<std::uint32_t>(geteuid())));
}

TEST(SecurityLookup, ByNameReportsSizesThenFills) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const std::string name = RunningUserName();
  std::array<std::uint8_t, 64> sid{};
  std::array<char, 64> domain{};
  std::uint32_t sidSize = 0;
  std::uint32_t domainSize = 0;
  std::uint32_t use = 0;
  EXPECT_FALSE(platform::LookupAccountByName("", name, sid, sidSize, domain, domainSize, use));
  EXPECT_EQ(sidSize, 16u);
  EXPECT_EQ(domainSize, 10u);  // "Unix User" and its NUL

  // One byte short of either size fails again with the same sizes.
  for (const auto& [sidTry, domainTry] : {std::pair{15u, 10u}, std::pair{16u, 9u}}) {
    sidSize = sidTry;
    domainSize = domainTry;
    EXPECT_FALSE(platform::LookupAccountByName("", name, sid, sidSize, domain, domainSize, use));
    EXPECT_EQ(sidSize, 16u);
    EXPECT_EQ(domainSize, 10u);
  }

  EXPECT_TRUE(platform::LookupAccountByName("", name, sid, sidSize, domain, domainSize, use));
  EXPECT_EQ(Bytes(sid.begin(), sid.begin() + 16), UnixUserSid(static_cast<std::uint32_t>(geteuid())));
  EXPECT_STREQ(domain.data(), "Unix User");
  EXPECT_EQ(domainSize, 9u);
  EXPECT_EQ(use, 1u);
}

TEST(SecurityLookup, BySidReportsSizesThenFills) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const std::string name = RunningUserName();
  const Bytes sid = UnixUserSid(static_cast<std::uint32_t>(geteuid()));
  std::vector<char> account(name.size() + 1, 'x');
  std::array<char, 10> domain{};
  std::uint32_t accountSize = 0;
  std::uint32_t domainSize = 0;
  std::uint32_t use = 0;
  EXPECT_FALSE(platform::LookupAccountBySid("", sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(accountSize, name.size() + 1);
  EXPECT_EQ(domainSize, 10u);

  EXPECT_TRUE(platform::LookupAccountBySid("", sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(std::string(account.data()), name);
  EXPECT_EQ(accountSize, name.size());
  EXPECT_STREQ(domain.data(), "Unix User");
  EXPECT_EQ(use, 1u);
}

TEST(SecurityLookup, StatedSizeBeyondTheBufferIsNotWritten) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const Bytes sid = UnixUserSid(static_cast<std::uint32_t>(geteuid()));
  std::array<char, 1> account{};
  std::array<char, 1> domain{};
  std::uint32_t accountSize = 1000;
  std::uint32_t domainSize = 1000;
  std::uint32_t use = 0;
  EXPECT_FALSE(platform::LookupAccountBySid("", sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(domainSize, 10u);
}

TEST(SecurityLookup, OnlyThisMachineIsAsked) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  char host[256] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const struct {
    std::string system;
    bool found;
  } cases[] = {{"", true}, {host, true}, {"sw-no-such-machine", false}};
  for (const auto& c : cases) {
    std::array<std::uint8_t, 16> sid{};
    std::array<char, 16> domain{};
    std::uint32_t sidSize = 16;
    std::uint32_t domainSize = 16;
    std::uint32_t use = 0;
    EXPECT_EQ(platform::LookupAccountByName(c.system, RunningUserName(), sid, sidSize, domain, domainSize, use),
              c.found)
        << c.system;
  }
}

}  // namespace
