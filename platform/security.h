#pragma once
// Security identifiers and account lookup. An identifier is laid out in memory as
// the Windows security API lays it out: revision (1), sub-authority count (0 to 8),
// the six identifier-authority bytes most significant first, then the
// sub-authorities as 32-bit little-endian numbers. On Windows the services are the
// system's own; on POSIX, user and group accounts are named as Samba names them:
// user <uid> is S-1-22-1-<uid> in the domain "Unix User", group <gid> is
// S-1-22-2-<gid> in the domain "Unix Group".
//
// Texts cross these calls as bytes of the ANSI code page (platform/codepage.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

inline constexpr std::size_t kSidMaxSubAuthorities = 8;

using SidBytes = std::span<const std::uint8_t>;
using SidAuthority = std::array<std::uint8_t, 6>;
using SidSubAuthorities = std::array<std::uint32_t, kSidMaxSubAuthorities>;

// Bytes an identifier with `subAuthorityCount` sub-authorities takes.
constexpr std::size_t SidLength(std::size_t subAuthorityCount) { return 8 + 4 * subAuthorityCount; }

// True when `sid` holds the whole identifier its count byte announces, so that
// nothing past the caller's memory is read.
constexpr bool HoldsWholeSid(SidBytes sid) { return sid.size() >= 8 && sid.size() >= SidLength(sid[1]); }

// True when `sid` holds a whole identifier that the platform accepts.
bool IsValidSid(SidBytes sid);

// The six identifier-authority bytes in their stored order; `sid` must be valid.
SidAuthority SidIdentifierAuthority(SidBytes sid);

// Releases an identifier that AllocateAndInitializeSid made; null does nothing.
void FreeSid(void* sid) noexcept;

// An identifier the platform allocated; released through FreeSid when the owner goes.
class OwnedSid final {
 public:
  OwnedSid() noexcept = default;
  explicit OwnedSid(void* sid) noexcept : sid_(sid) {}
  OwnedSid(OwnedSid&& other) noexcept : sid_(std::exchange(other.sid_, nullptr)) {}
  OwnedSid& operator=(OwnedSid&& other) noexcept {
    if (this != &other) FreeSid(std::exchange(sid_, std::exchange(other.sid_, nullptr)));
    return *this;
  }
  OwnedSid(const OwnedSid&) = delete;
  OwnedSid& operator=(const OwnedSid&) = delete;
  ~OwnedSid() { FreeSid(sid_); }

  explicit operator bool() const noexcept { return sid_ != nullptr; }
  // The identifier's bytes; empty when there is none.
  SidBytes Bytes() const noexcept {
    if (sid_ == nullptr) return {};
    const auto* bytes = static_cast<const std::uint8_t*>(sid_);
    return {bytes, SidLength(bytes[1])};
  }

 private:
  void* sid_ = nullptr;
};

// A new identifier from its authority and the first `count` of `subAuthorities`;
// empty when the platform builds none (a count above 8).
OwnedSid AllocateAndInitializeSid(const SidAuthority& authority, std::uint8_t count,
                                  const SidSubAuthorities& subAuthorities);

// The user identifier of the own process's access token; empty when the token
// cannot be opened or read.
std::vector<std::uint8_t> ProcessUserSid();

// Account lookups on the machine `system` (empty: the local machine), in two
// calls: sizes count bytes for the identifier and characters including the
// terminating NUL for names. A call whose buffers are too small fails and writes
// back the sizes needed; a second call with those sizes succeeds, writes the
// NUL-terminated names and sets the name sizes to their lengths without the NUL.
// No buffer is written past the smaller of its size and its span. `use` receives
// the account type (1 user, 2 group; Windows has more). A name or identifier not found fails.
bool LookupAccountByName(std::string_view system, std::string_view account, std::span<std::uint8_t> sid,
                         std::uint32_t& sidSize, std::span<char> domain, std::uint32_t& domainSize, std::uint32_t& use);
bool LookupAccountBySid(std::string_view system, SidBytes sid, std::span<char> account, std::uint32_t& accountSize,
                        std::span<char> domain, std::uint32_t& domainSize, std::uint32_t& use);

}  // namespace platform
