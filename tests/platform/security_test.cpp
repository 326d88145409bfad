/*
 * Checks the security-identifier and account-lookup functions against byte sequences built by
 * hand. The helpers supply an account whose name, identifier, domain and kind are worked out
 * without calling the lookups, so a mistake there cannot hide in the expected values. The first
 * tests build and validate raw identifiers; the token tests then look up the user of the running
 * process. The lookup tests rely on size arguments that go both ways: capacity in, needed size or
 * resulting length out, so their calls depend on what the call before left there.
 */
#include "platform/security.h"

#ifdef _WIN32
#include <cstdlib>
#else
#include <pwd.h>
#include <unistd.h>
#endif

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/passwd_entry.h"
#include "tests/support/wine.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

#ifndef _WIN32
// S-1-22-1-<uid>: revision, count 2, authority 22, sub-authorities 1 and the uid.
Bytes UnixUserSid(std::uint32_t uid) {
  // The header counts 8 bytes and the authority is big-endian, while sub-authorities are
  // little-endian: uid 1000 (0x3E8) is appended as E8 03 00 00, giving 16 bytes in all.
  Bytes sid{1, 2, 0, 0, 0, 0, 0, 22, 1, 0, 0, 0};
  for (int shift = 0; shift < 32; shift += 8) sid.push_back(static_cast<std::uint8_t>(uid >> shift));
  return sid;
}

// Gives an empty name when the effective uid has no passwd entry.
std::string RunningUserName() {
  const passwd* entry = getpwuid(geteuid());
  return entry == nullptr ? std::string() : std::string(entry->pw_name);
}
#endif

// Revision 1, count 16, authority 5 and sixteen sub-authorities.
Bytes SixteenSubAuthorities() {
  Bytes sid{1, 16, 0, 0, 0, 0, 0, 5};
  // The full length is filled in, so a rejection comes from the count of 16 and not from missing
  // bytes.
  sid.resize(platform::SidLength(16), 1);
  return sid;
}

// An account whose identifier and domain are known without the code under test.
struct KnownAccount {
  std::string name;
  Bytes sid;
  std::string domain;
  // The kind a lookup reports: 1 for the POSIX user, 5 for the Windows system account.
  std::uint32_t use;
};

KnownAccount Known() {
#ifdef _WIN32
  // The local system account, S-1-5-18, a well-known group (5) of the same
  // name on every Windows machine.
  return {"SYSTEM", {1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}, "NT AUTHORITY", 5};
#else
  return {RunningUserName(), UnixUserSid(static_cast<std::uint32_t>(geteuid())), "Unix User", 1};
#endif
}

// The name of this machine as the system gives it.
std::string ThisMachine() {
#ifdef _WIN32
  const char* name = std::getenv("COMPUTERNAME");
  return name == nullptr ? std::string() : std::string(name);
#else
  // The zeroed last byte is never offered to gethostname, so the text stays terminated even if a
  // long name is cut off.
  char host[256] = {};
  return gethostname(host, sizeof host - 1) == 0 ? std::string(host) : std::string();
#endif
}

TEST(SecuritySid, AllocatesInTheIdentifierLayout) {
  // A count of 2 takes 32 and 544 and must drop the six 99s: 8 + 2 * 4 = 16 bytes, with 544
  // (0x220) stored as 20 02 00 00.
  const platform::OwnedSid administrators =
      platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 2, {32, 544, 99, 99, 99, 99, 99, 99});
  ASSERT_TRUE(administrators);
  EXPECT_EQ(Bytes(administrators.Bytes().begin(), administrators.Bytes().end()),
            (Bytes{1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0, 0x20, 0x02, 0, 0}));
  EXPECT_EQ(platform::SidIdentifierAuthority(administrators.Bytes()), (platform::SidAuthority{0, 0, 0, 0, 0, 5}));

  const platform::OwnedSid bare = platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 0, {});
  ASSERT_TRUE(bare);
  EXPECT_EQ(bare.Bytes().size(), 8u);
  // Nine sub-authorities are one more than can be built, so the result is empty.
  EXPECT_FALSE(platform::AllocateAndInitializeSid({0, 0, 0, 0, 0, 5}, 9, {}));
}

// Windows accepts identifiers of up to 15 sub-authorities (only building one is
// limited to 8); the POSIX side accepts what it can build.
#ifdef _WIN32
constexpr bool kNineSubAuthoritiesValid = true;
#else
constexpr bool kNineSubAuthoritiesValid = false;
#endif

// Each bad row breaks one rule where it can: "count 9" carries all 8 + 9 * 4 = 44 bytes, so its
// count alone decides, while "cut short" has 12 bytes where a count of 2 needs 16.
TEST(SecuritySid, ValidityNeedsRevisionOneAFewSubAuthoritiesAndTheWholeIdentifier) {
  const struct {
    const char* name;
    Bytes sid;
    bool valid;
  } cases[] = {
      {"one sub-authority", {1, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}, true},
      {"none", {1, 0, 0, 0, 0, 0, 0, 5}, true},
      {"trailing bytes", {1, 0, 0, 0, 0, 0, 0, 5, 9, 9, 9, 9}, true},
      {"revision 2", {2, 1, 0, 0, 0, 0, 0, 5, 18, 0, 0, 0}, false},
      {"count 9",
       {1, 9, 0, 0, 0, 0, 0, 5, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0,
        0, 0, 5, 0, 0, 0, 6, 0, 0, 0, 7, 0, 0, 0, 8, 0, 0, 0, 9, 0, 0, 0},
       kNineSubAuthoritiesValid},
      {"count 16", SixteenSubAuthorities(), false},
      {"cut short", {1, 2, 0, 0, 0, 0, 0, 5, 32, 0, 0, 0}, false},
      {"shorter than the header", {1, 0, 0, 0}, false},
      {"empty", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::IsValidSid(c.sid), c.valid) << c.name;
}

// The token's user is an identifier the platform accepts, and its lookup names
// an account that looks back up to the same identifier.
TEST(SecurityToken, ProcessUserLooksUpBothWays) {
  const Bytes user = platform::ProcessUserSid();
  ASSERT_TRUE(platform::IsValidSid(user));
  std::array<char, 256> account{};
  std::array<char, 256> domain{};
  std::uint32_t accountSize = 256;
  std::uint32_t domainSize = 256;
  std::uint32_t use = 0;
  ASSERT_TRUE(platform::LookupAccountBySid("", user, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(use, 1u);
  std::array<std::uint8_t, 64> sid{};
  std::uint32_t sidSize = 64;
  // The first lookup may have changed the size, so the full capacity is stated again.
  domainSize = 256;
  ASSERT_TRUE(platform::LookupAccountByName("", account.data(), sid, sidSize, domain, domainSize, use));
  // Holds only if the lookup has cut sidSize from 64 to the identifier's real length.
  EXPECT_EQ(Bytes(sid.begin(), sid.begin() + sidSize), user);
}

#ifndef _WIN32
TEST(SecurityToken, ProcessUserIsTheEffectiveUnixUser) {
  EXPECT_EQ(platform::ProcessUserSid(), UnixUserSid(static_cast<std::uint32_t>(geteuid())));
}
#endif

TEST(SecurityLookup, ByNameReportsSizesThenFills) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const KnownAccount known = Known();
  const std::uint32_t sidNeeded = static_cast<std::uint32_t>(known.sid.size());
  // Needed sizes include the terminating NUL: "Unix User" needs 10.
  const std::uint32_t domainNeeded = static_cast<std::uint32_t>(known.domain.size() + 1);
  std::array<std::uint8_t, 64> sid{};
  std::array<char, 64> domain{};
  std::uint32_t sidSize = 0;
  std::uint32_t domainSize = 0;
  std::uint32_t use = 0;
  // The buffers have room, but the stated sizes of 0 must rule.
  EXPECT_FALSE(platform::LookupAccountByName("", known.name, sid, sidSize, domain, domainSize, use));
  EXPECT_EQ(sidSize, sidNeeded);
  EXPECT_EQ(domainSize, domainNeeded);

  // One byte short of either size fails again with the same sizes.
  for (const auto& [sidTry, domainTry] :
       {std::pair{sidNeeded - 1, domainNeeded}, std::pair{sidNeeded, domainNeeded - 1}}) {
    // A failed call overwrites both sizes, so each round sets them anew.
    sidSize = sidTry;
    domainSize = domainTry;
    EXPECT_FALSE(platform::LookupAccountByName("", known.name, sid, sidSize, domain, domainSize, use));
    EXPECT_EQ(sidSize, sidNeeded);
    EXPECT_EQ(domainSize, domainNeeded);
  }

  // Works with the sizes the last failure reported, which are exactly enough.
  EXPECT_TRUE(platform::LookupAccountByName("", known.name, sid, sidSize, domain, domainSize, use));
  EXPECT_EQ(Bytes(sid.begin(), sid.begin() + sidNeeded), known.sid);
  EXPECT_EQ(std::string(domain.data()), known.domain);
  // On success the size is the text length without the NUL: 9 for "Unix User", after 10 was asked
  // for.
  EXPECT_EQ(domainSize, domainNeeded - 1);
  EXPECT_EQ(use, known.use);
}

TEST(SecurityLookup, BySidReportsSizesThenFills) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  SW_SKIP_UNDER_WINE(test::wine::kLookupAccountSidSizes);
  const KnownAccount known = Known();
  // Buffers of the exact size, filled with 'x', show that the lookup writes the NUL itself.
  std::vector<char> account(known.name.size() + 1, 'x');
  std::vector<char> domain(known.domain.size() + 1, 'x');
  std::uint32_t accountSize = 0;
  std::uint32_t domainSize = 0;
  std::uint32_t use = 0;
  EXPECT_FALSE(platform::LookupAccountBySid("", known.sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(accountSize, known.name.size() + 1);
  EXPECT_EQ(domainSize, known.domain.size() + 1);

  EXPECT_TRUE(platform::LookupAccountBySid("", known.sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(std::string(account.data()), known.name);
  EXPECT_EQ(accountSize, known.name.size());
  EXPECT_EQ(std::string(domain.data()), known.domain);
  EXPECT_EQ(use, known.use);
}

TEST(SecurityLookup, StatedSizeBeyondTheBufferIsNotWritten) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const KnownAccount known = Known();
  std::array<char, 1> account{};
  std::array<char, 1> domain{};
  // The stated 1000 exceeds the one-character buffers; the real capacity must win, and the needed
  // size comes back.
  std::uint32_t accountSize = 1000;
  std::uint32_t domainSize = 1000;
  std::uint32_t use = 0;
  EXPECT_FALSE(platform::LookupAccountBySid("", known.sid, account, accountSize, domain, domainSize, use));
  EXPECT_EQ(domainSize, known.domain.size() + 1);
}

TEST(SecurityLookup, OnlyThisMachineIsAsked) {
  SW_SKIP_WITHOUT_PASSWD_ENTRY();
  const std::string host = ThisMachine();
  // An empty host name would repeat the first row and prove nothing about naming this machine.
  ASSERT_FALSE(host.empty());
  const struct {
    std::string system;
    bool found;
  } cases[] = {{"", true}, {host, true}, {"sw-no-such-machine", false}};
  for (const auto& c : cases) {
    // Large enough for either known account (at most 16 identifier bytes and 13 domain characters
    // with the NUL), so a failure comes from the machine name and not from a short buffer.
    std::array<std::uint8_t, 16> sid{};
    std::array<char, 16> domain{};
    std::uint32_t sidSize = 16;
    std::uint32_t domainSize = 16;
    std::uint32_t use = 0;
    EXPECT_EQ(platform::LookupAccountByName(c.system, Known().name, sid, sidSize, domain, domainSize, use), c.found)
        << c.system;
  }
}

}  // namespace
