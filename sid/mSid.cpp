#include "sid/mSid.h"

#include <string>

#include "platform/codepage.h"
#include "runtime/error.h"
#include "runtime/number.h"

namespace sid {

namespace {

constexpr std::size_t kLookupDomainLength = 255;

// A text as the "A" functions see it: its ANSI bytes and a terminating NUL,
// written in place by the call and read back whole afterwards, so the text
// comes back in the code page's rendering.
class AnsiBuffer final {
 public:
  explicit AnsiBuffer(std::u16string_view text) : bytes_(platform::ToAnsi(text)) { bytes_.push_back('\0'); }

  std::span<char> Span() { return bytes_; }
  // Room for the text and its NUL, as the size the call is told.
  std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
  // The whole buffer but its own NUL, whatever the call left in it.
  rt::Text Text() const { return platform::FromAnsi(std::string_view(bytes_).substr(0, bytes_.size() - 1)); }
  // The name the call wrote: up to its first NUL, where a buffer larger than
  // the name keeps the NUL and what was there before.
  rt::Text Name() const {
    const std::string_view bytes(bytes_);
    return platform::FromAnsi(bytes.substr(0, bytes.find('\0')));
  }

 private:
  std::string bytes_;
};

std::vector<std::uint8_t> CellBytes(const std::vector<std::uint32_t>& cells) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(cells.size() * 4);
  for (std::uint32_t cell : cells) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(cell >> shift));
  }
  return bytes;
}

rt::Text AuthorityText(const platform::SidAuthority& authority) {
  std::uint64_t value = 0;
  for (std::uint8_t byte : authority) value = value << 8 | byte;
  if (value < (std::uint64_t{1} << 32)) return rt::NumberText(static_cast<std::int64_t>(value));
  // Too large for the decimal form: the platform's own text form of such an authority.
  static constexpr char16_t kHex[] = u"0123456789ABCDEF";
  rt::Text text = u"0x";
  for (std::uint8_t byte : authority) {
    text.push_back(kHex[byte >> 4]);
    text.push_back(kHex[byte & 15]);
  }
  return text;
}

// The parts of an identifier text between its "-"; a "-" at its end only ends
// the last part.
std::vector<rt::Text> SplitParts(std::u16string_view sidText) {
  std::vector<rt::Text> parts;
  std::size_t start = 0;
  while (start < sidText.size()) {
    const std::size_t dash = sidText.find(u'-', start);
    const std::size_t end = dash == std::u16string_view::npos ? sidText.size() : dash;
    parts.emplace_back(sidText.substr(start, end - start));
    start = end + 1;
  }
  if (parts.empty()) parts.emplace_back();
  return parts;
}

const rt::Text& Part(const std::vector<rt::Text>& parts, std::size_t index) {
  if (index >= parts.size()) rt::Raise(rt::ErrorKind::OutOfRange);
  return parts[index];
}

std::uint32_t ReadUnsigned(const rt::Text& part) { return rt::ToUnsignedLong(rt::ParseNumber(part)); }

}  // namespace

rt::Text F_SidToText(const std::vector<std::uint32_t>& sidCells) {
  if (sidCells.empty()) rt::Raise(rt::ErrorKind::OutOfRange);
  const std::vector<std::uint8_t> bytes = CellBytes(sidCells);
  if (!platform::IsValidSid(bytes)) return {};
  // The revision is always written as 1; the count byte is not consulted, every
  // cell after the authority is a part of the text.
  rt::Text text = u"S-1-" + AuthorityText(platform::SidIdentifierAuthority(bytes));
  for (std::size_t i = 2; i < sidCells.size(); ++i) text += u"-" + rt::NumberText(std::int64_t{sidCells[i]});
  return text;
}

platform::OwnedSid F_TextToSid(std::u16string_view sidText) {
  const std::vector<rt::Text> parts = SplitParts(sidText);
  if (Part(parts, 0) != u"S") return {};
  if (rt::RoundHalfEven(rt::ParseNumber(Part(parts, 1))) != 1.0) return {};
  const std::uint32_t authority = ReadUnsigned(Part(parts, 2));
  const platform::SidAuthority authorityBytes{0,
                                              0,
                                              static_cast<std::uint8_t>(authority >> 24),
                                              static_cast<std::uint8_t>(authority >> 16),
                                              static_cast<std::uint8_t>(authority >> 8),
                                              static_cast<std::uint8_t>(authority)};
  platform::SidSubAuthorities subAuthorities{};
  std::uint8_t count = 0;
  for (std::size_t i = 3; i < parts.size(); ++i) {
    const std::uint32_t value = ReadUnsigned(parts[i]);
    if (count == subAuthorities.size()) rt::Raise(rt::ErrorKind::OutOfRange);
    subAuthorities[count++] = value;
  }
  return platform::AllocateAndInitializeSid(authorityBytes, count, subAuthorities);
}

std::vector<std::uint32_t> F_SidToCells(platform::SidBytes sid) {
  std::vector<std::uint32_t> cells(sid.size() / 4);
  for (std::size_t i = 0; i < cells.size(); ++i) {
    for (std::size_t b = 0; b < 4; ++b) cells[i] |= static_cast<std::uint32_t>(sid[4 * i + b]) << (8 * b);
  }
  return cells;
}

std::int32_t F_LookupNameSid(std::u16string_view system, std::u16string_view account,
                             std::vector<std::uint32_t>& sidCells, rt::Text& domain, std::int32_t& use) {
  const std::string ansiSystem = platform::ToAnsi(system);
  const std::string ansiAccount = platform::ToAnsi(account);
  auto accountUse = static_cast<std::uint32_t>(use);
  std::uint32_t sidSize = 0;
  std::uint32_t domainSize = 0;
  AnsiBuffer asked(domain);
  bool result =
      platform::LookupAccountByName(ansiSystem, ansiAccount, {}, sidSize, asked.Span(), domainSize, accountUse);
  domain = asked.Text();
  use = static_cast<std::int32_t>(accountUse);
  const std::size_t cellCount = sidSize / 4;
  if (cellCount < 1) return result;

  std::vector<std::uint8_t> sid(cellCount * 4);
  AnsiBuffer named(rt::Text(kLookupDomainLength, u' '));
  domainSize = named.Size();
  result = platform::LookupAccountByName(ansiSystem, ansiAccount, sid, sidSize, named.Span(), domainSize, accountUse);
  sidCells = F_SidToCells(sid);
  domain = named.Text();
  use = static_cast<std::int32_t>(accountUse);
  return result;
}

std::int32_t F_LookupSidName(std::u16string_view system, platform::SidBytes sid, rt::Text& account, rt::Text& domain,
                             std::int32_t& use) {
  const std::string ansiSystem = platform::ToAnsi(system);
  auto accountUse = static_cast<std::uint32_t>(use);
  std::uint32_t accountSize = 0;
  std::uint32_t domainSize = 0;
  AnsiBuffer askedAccount(account);
  AnsiBuffer askedDomain(domain);
  bool result = platform::LookupAccountBySid(ansiSystem, sid, askedAccount.Span(), accountSize, askedDomain.Span(),
                                             domainSize, accountUse);
  account = askedAccount.Text();
  domain = askedDomain.Text();
  use = static_cast<std::int32_t>(accountUse);
  if (accountSize < 1) return result;

  // Blanks as buffers: each the size the first call asked for, its NUL included.
  AnsiBuffer namedAccount(rt::Text(accountSize - 1, u' '));
  AnsiBuffer namedDomain(rt::Text(domainSize > 0 ? domainSize - 1 : 0, u' '));
  accountSize = namedAccount.Size();
  domainSize = namedDomain.Size();
  result = platform::LookupAccountBySid(ansiSystem, sid, namedAccount.Span(), accountSize, namedDomain.Span(),
                                        domainSize, accountUse);
  account = namedAccount.Name();
  domain = namedDomain.Name();
  use = static_cast<std::int32_t>(accountUse);
  return result;
}

}  // namespace sid
