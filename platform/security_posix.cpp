/*
 * Answers account lookups by translating between names, numeric ids and 16-byte identifiers. Both
 * lookups first check that the machine asked for is this one, then find a record in the passwd or
 * group database, and only then compare the caller's buffers with what the answer needs. A record
 * points to its kind, which supplies the domain name, the first sub-authority and the account
 * type. Buffers are filled only when both fit; otherwise just the sizes are written back.
 */
#include "platform/security.h"

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "runtime/text.h"

namespace platform {
namespace {

constexpr std::uint8_t kRevision = 1;
// The authority Samba reserves for Unix accounts (S-1-22-...).
constexpr SidAuthority kUnixAuthority{0, 0, 0, 0, 0, 22};
// Find doubles its 1024 bytes at most ten times to reach this 1048576; ERANGE at that size counts
// as a failure.
constexpr std::size_t kMaxScratch = 1 << 20;

// The two kinds of Unix account, told apart by the first sub-authority.
struct AccountKind {
  std::uint32_t rid;
  std::string_view domain;
  std::uint32_t use;
};
constexpr AccountKind kUnixUser{1, "Unix User", 1};
constexpr AccountKind kUnixGroup{2, "Unix Group", 2};

// One user or group record, with the kind that places it in its domain.
struct Account {
  // Points at one of the two constants above, which last as long as the program, so a copied
  // record stays valid.
  const AccountKind* kind;
  std::string name;
  std::uint32_t id;
};

// Needs four bytes: E8 03 00 00 gives 1000 on a processor of either byte order. The casts come
// before the shifts because a promoted byte is a signed int, whose sign bit a shift by 24 could
// reach.
std::uint32_t ReadLittleEndian(SidBytes bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

void WriteLittleEndian(std::uint32_t value, std::uint8_t* out) {
  for (int i = 0; i < 4; ++i) out[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// User 1000 becomes 01 02, then 00 00 00 00 00 16, then 01 00 00 00 and E8 03 00 00, which reads
// S-1-22-1-1000.
std::vector<std::uint8_t> UnixSid(const AccountKind& kind, std::uint32_t id) {
  std::vector<std::uint8_t> sid(SidLength(2));
  sid[0] = kRevision;
  sid[1] = 2;
  std::copy(kUnixAuthority.begin(), kUnixAuthority.end(), sid.begin() + 2);
  WriteLittleEndian(kind.rid, sid.data() + 8);
  WriteLittleEndian(id, sid.data() + 12);
  return sid;
}

// Runs one reentrant passwd or group query, growing the scratch buffer while the
// record does not fit. Nothing when no record matches or the database fails.
template <typename Record, typename Query, typename Project>
std::optional<Account> Find(Query query, Project project) {
  std::vector<char> scratch(1024);
  for (;;) {
    Record record{};
    Record* found = nullptr;
    const int error = query(&record, scratch.data(), scratch.size(), &found);
    if (error == ERANGE && scratch.size() < kMaxScratch) {
      scratch.resize(scratch.size() * 2);
      continue;
    }
    if (error != 0 || found == nullptr) return std::nullopt;
    // The record's strings lie in scratch, so the projection must copy the name before this return
    // frees the buffer.
    return project(*found);
  }
}

Account FromPasswd(const passwd& record) { return {&kUnixUser, record.pw_name, record.pw_uid}; }
Account FromGroup(const group& record) { return {&kUnixGroup, record.gr_name, record.gr_gid}; }

std::optional<Account> FindUser(uid_t uid) {
  return Find<passwd>([uid](passwd* r, char* b, std::size_t n, passwd** f) { return getpwuid_r(uid, r, b, n, f); },
                      FromPasswd);
}
std::optional<Account> FindGroup(gid_t gid) {
  return Find<group>([gid](group* r, char* b, std::size_t n, group** f) { return getgrgid_r(gid, r, b, n, f); },
                     FromGroup);
}
std::optional<Account> FindUserNamed(const std::string& name) {
  return Find<passwd>(
      [&name](passwd* r, char* b, std::size_t n, passwd** f) { return getpwnam_r(name.c_str(), r, b, n, f); },
      FromPasswd);
}
std::optional<Account> FindGroupNamed(const std::string& name) {
  return Find<group>(
      [&name](group* r, char* b, std::size_t n, group** f) { return getgrnam_r(name.c_str(), r, b, n, f); }, FromGroup);
}

// A name as Windows accepts it: alone (a user first, then a group), or
// qualified with its domain as "Unix User\name" or "Unix Group\name".
std::optional<Account> FindNamed(std::string_view account) {
  // A NUL inside the name would end it early in c_str(), and the lookup would find an account with
  // the shorter name.
  if (account.empty() || account.find('\0') != std::string_view::npos) return std::nullopt;
  const std::size_t separator = account.find('\\');
  if (separator == std::string_view::npos) {
    const std::string name(account);
    // A name borne by both a user and a group gives the user; the group is then reached by name
    // only with its domain in front.
    if (auto user = FindUserNamed(name)) return user;
    return FindGroupNamed(name);
  }
  const std::string_view domain = account.substr(0, separator);
  const std::string name(account.substr(separator + 1));
  if (domain == kUnixUser.domain) return FindUserNamed(name);
  if (domain == kUnixGroup.domain) return FindGroupNamed(name);
  return std::nullopt;
}

std::optional<Account> FindSid(SidBytes sid) {
  // The validity test must stand first, since the others read bytes of the identifier. A count of
  // 2 then means at least 16 bytes, so both subspans below lie inside the span.
  if (!IsValidSid(sid) || sid[1] != 2 || SidIdentifierAuthority(sid) != kUnixAuthority) return std::nullopt;
  const std::uint32_t rid = ReadLittleEndian(sid.subspan(8, 4));
  const std::uint32_t id = ReadLittleEndian(sid.subspan(12, 4));
  if (rid == kUnixUser.rid) return FindUser(static_cast<uid_t>(id));
  if (rid == kUnixGroup.rid) return FindGroup(static_cast<gid_t>(id));
  return std::nullopt;
}

bool IsLocalMachine(std::string_view system) {
  if (system.empty()) return true;
  char host[256] = {};
  // One byte is held back so that the zeroed last one still ends a host name that fills the rest.
  if (gethostname(host, sizeof host - 1) != 0) return false;
  const std::string_view own(host);
  // Passing both ends compares the lengths too, so a mere beginning of the host name does not
  // match.
  return std::equal(system.begin(), system.end(), own.begin(), own.end(),
                    [](char a, char b) { return rt::AsciiLower(a) == rt::AsciiLower(b); });
}

// The room a buffer offers: its stated size, never more than its memory.
std::size_t Room(std::uint32_t size, std::size_t span) { return std::min<std::size_t>(size, span); }

// The buffer must hold name.size() + 1 characters, which both callers check beforehand. The size
// ends up without the NUL: "Unix User" needs room for 10 and leaves 9.
void WriteName(std::string_view name, std::span<char> buffer, std::uint32_t& size) {
  std::copy(name.begin(), name.end(), buffer.begin());
  buffer[name.size()] = '\0';
  size = static_cast<std::uint32_t>(name.size());
}

}  // namespace

bool IsValidSid(SidBytes sid) { return HoldsWholeSid(sid) && sid[0] == kRevision && sid[1] <= kSidMaxSubAuthorities; }

SidAuthority SidIdentifierAuthority(SidBytes sid) {
  SidAuthority authority{};
  std::copy_n(sid.begin() + 2, authority.size(), authority.begin());
  return authority;
}

// Must stay the array form of delete on the same element type, to match the new[] in
// AllocateAndInitializeSid.
void FreeSid(void* sid) noexcept { delete[] static_cast<std::uint8_t*>(sid); }

OwnedSid AllocateAndInitializeSid(const SidAuthority& authority, std::uint8_t count,
                                  const SidSubAuthorities& subAuthorities) {
  if (count > kSidMaxSubAuthorities) return {};
  auto* sid = new std::uint8_t[SidLength(count)];
  sid[0] = kRevision;
  sid[1] = count;
  std::copy(authority.begin(), authority.end(), sid + 2);
  // The length of an identifier with i sub-authorities is also the offset of sub-authority i: 8
  // for the first, 12 for the second.
  for (std::size_t i = 0; i < count; ++i) WriteLittleEndian(subAuthorities[i], sid + SidLength(i));
  return OwnedSid(sid);
}

// Takes the effective user, not the real one, and needs no database, so the result is never empty
// here.
std::vector<std::uint8_t> ProcessUserSid() { return UnixSid(kUnixUser, static_cast<std::uint32_t>(geteuid())); }

bool LookupAccountByName(std::string_view system, std::string_view account, std::span<std::uint8_t> sid,
                         std::uint32_t& sidSize, std::span<char> domain, std::uint32_t& domainSize,
                         std::uint32_t& use) {
  if (!IsLocalMachine(system)) return false;
  const std::optional<Account> found = FindNamed(account);
  if (!found) return false;
  const std::vector<std::uint8_t> bytes = UnixSid(*found->kind, found->id);
  const std::string_view domainName = found->kind->domain;
  // The identifier may fill its buffer exactly, but a name needs one place more for its NUL: "Unix
  // Group" has 10 characters, fails with room for 10 and fits in 11. Both sizes are written back
  // even if only one buffer was too small.
  if (Room(sidSize, sid.size()) < bytes.size() || Room(domainSize, domain.size()) <= domainName.size()) {
    sidSize = static_cast<std::uint32_t>(bytes.size());
    domainSize = static_cast<std::uint32_t>(domainName.size() + 1);
    return false;
  }
  std::copy(bytes.begin(), bytes.end(), sid.begin());
  sidSize = static_cast<std::uint32_t>(bytes.size());
  WriteName(domainName, domain, domainSize);
  use = found->kind->use;
  return true;
}

bool LookupAccountBySid(std::string_view system, SidBytes sid, std::span<char> account, std::uint32_t& accountSize,
                        std::span<char> domain, std::uint32_t& domainSize, std::uint32_t& use) {
  if (!IsLocalMachine(system)) return false;
  const std::optional<Account> found = FindSid(sid);
  if (!found) return false;
  const std::string_view domainName = found->kind->domain;
  // A first call with both sizes 0 ends here for any account found; for a user named "daemon" it
  // writes back 7 and 10.
  if (Room(accountSize, account.size()) <= found->name.size() || Room(domainSize, domain.size()) <= domainName.size()) {
    accountSize = static_cast<std::uint32_t>(found->name.size() + 1);
    domainSize = static_cast<std::uint32_t>(domainName.size() + 1);
    return false;
  }
  WriteName(found->name, account, accountSize);
  WriteName(domainName, domain, domainSize);
  use = found->kind->use;
  return true;
}

}  // namespace platform
