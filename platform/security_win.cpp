#include "platform/security.h"

#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/unique_handle_win.h"

namespace platform {
namespace {

// The room a buffer offers: its stated size, never more than its memory.
DWORD Room(std::uint32_t size, std::size_t span) { return static_cast<DWORD>(std::min<std::size_t>(size, span)); }

// The machine name as the "A" functions take it: null for the local machine.
const char* SystemName(const std::string& system) { return system.empty() ? nullptr : system.c_str(); }

// The API's pointer type has no const form; the cast is for calls that read the identifier without
// changing it.
PSID AsSid(SidBytes sid) { return const_cast<std::uint8_t*>(sid.data()); }

}  // namespace

// The system function receives a bare pointer and cannot know where the caller's memory ends, so
// the length is checked before it is called.
bool IsValidSid(SidBytes sid) { return HoldsWholeSid(sid) && ::IsValidSid(AsSid(sid)) != FALSE; }

SidAuthority SidIdentifierAuthority(SidBytes sid) {
  SidAuthority authority{};
  // The returned pointer leads into the identifier itself, so the bytes are copied out rather than
  // referred to.
  const PSID_IDENTIFIER_AUTHORITY stored = ::GetSidIdentifierAuthority(AsSid(sid));
  std::copy_n(stored->Value, authority.size(), authority.begin());
  return authority;
}

// The memory belongs to the system's allocator, so it must go back through the matching system
// call and not through delete.
void FreeSid(void* sid) noexcept {
  if (sid != nullptr) ::FreeSid(sid);
}

OwnedSid AllocateAndInitializeSid(const SidAuthority& authority, std::uint8_t count,
                                  const SidSubAuthorities& subAuthorities) {
  SID_IDENTIFIER_AUTHORITY stored{};
  std::copy(authority.begin(), authority.end(), stored.Value);
  const SidSubAuthorities& s = subAuthorities;
  PSID sid = nullptr;
  // The call takes eight numbers whatever the count and uses the first `count` of them. It refuses
  // a count above 8, which gives an empty owner.
  if (!::AllocateAndInitializeSid(&stored, count, s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &sid)) return {};
  return OwnedSid(sid);
}

std::vector<std::uint8_t> ProcessUserSid() {
  HANDLE opened = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_READ, &opened)) return {};
  // Owned from here on, so the early return below closes the token too.
  const UniqueHandle token(opened);
  // The system writes the TOKEN_USER structure and, behind it, the identifier its pointer refers
  // to. The buffer must therefore be aligned for the structure and larger than it, and the
  // identifier is copied out before the buffer goes.
  alignas(TOKEN_USER) std::uint8_t buffer[1000];
  DWORD needed = 0;
  if (!GetTokenInformation(token.get(), TokenUser, buffer, sizeof buffer, &needed)) return {};
  const PSID user = reinterpret_cast<const TOKEN_USER*>(buffer)->User.Sid;
  const auto* bytes = static_cast<const std::uint8_t*>(user);
  return {bytes, bytes + GetLengthSid(user)};
}

bool LookupAccountByName(std::string_view system, std::string_view account, std::span<std::uint8_t> sid,
                         std::uint32_t& sidSize, std::span<char> domain, std::uint32_t& domainSize,
                         std::uint32_t& use) {
  const std::string systemName(system);
  const std::string accountName(account);
  DWORD sidRoom = Room(sidSize, sid.size());
  DWORD domainRoom = Room(domainSize, domain.size());
  SID_NAME_USE type{};
  const BOOL found = LookupAccountNameA(SystemName(systemName), accountName.c_str(), sid.data(), &sidRoom,
                                        domain.data(), &domainRoom, &type);
  sidSize = sidRoom;
  domainSize = domainRoom;
  if (found) use = static_cast<std::uint32_t>(type);
  return found != FALSE;
}

bool LookupAccountBySid(std::string_view system, SidBytes sid, std::span<char> account, std::uint32_t& accountSize,
                        std::span<char> domain, std::uint32_t& domainSize, std::uint32_t& use) {
  if (!IsValidSid(sid)) return false;
  const std::string systemName(system);
  DWORD accountRoom = Room(accountSize, account.size());
  DWORD domainRoom = Room(domainSize, domain.size());
  SID_NAME_USE type{};
  const BOOL found = LookupAccountSidA(SystemName(systemName), AsSid(sid), account.data(), &accountRoom, domain.data(),
                                       &domainRoom, &type);
  accountSize = accountRoom;
  domainSize = domainRoom;
  if (found) use = static_cast<std::uint32_t>(type);
  return found != FALSE;
}

}  // namespace platform
