/*
 * Decodes and encodes a single character per call; the caller drops `length` units before decoding
 * the next. UTF-8 input is checked byte by byte against the range its lead byte allows, while the
 * append functions take their value as it is.
 */
#include "runtime/utf8.h"

namespace rt {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Where char is signed, a byte such as E3 would be negative and fail the range comparisons without
// this cast.
unsigned char Byte(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

// The length of the sequence a lead byte starts and the range its second byte
// must lie in; the narrowed ranges after E0, ED, F0 and F4 keep out overlong
// forms, surrogates and values above U+10FFFF. Length 0: no lead byte.
struct Lead {
  std::size_t length;
  unsigned char low;
  unsigned char high;
};

Lead LeadOf(unsigned char c) {
  // C0 and C1 are left out because they could only start overlong forms of values below 0x80.
  if (c >= 0xC2 && c <= 0xDF) return {2, 0x80, 0xBF};
  if (c == 0xE0) return {3, 0xA0, 0xBF};
  // ED also lies within E1 to EF, so this test must come before the wider one, which would let
  // surrogates in.
  if (c == 0xED) return {3, 0x80, 0x9F};
  if (c >= 0xE1 && c <= 0xEF) return {3, 0x80, 0xBF};
  if (c == 0xF0) return {4, 0x90, 0xBF};
  if (c >= 0xF1 && c <= 0xF3) return {4, 0x80, 0xBF};
  if (c == 0xF4) return {4, 0x80, 0x8F};
  return {0, 0, 0};
}

}  // namespace

Utf8Char DecodeUtf8(std::string_view bytes) {
  const unsigned char c = Byte(bytes, 0);
  if (c < 0x80) return {c, 1, true};
  const Lead lead = LeadOf(c);
  if (lead.length == 0) return {kReplacement, 1, false};
  // Indexed by sequence length, strips the length marker from the lead byte. E3 81 82 starts as 3,
  // becomes 0xC1 and ends as 0x3042.
  static constexpr unsigned char kValueBits[] = {0, 0, 0x1F, 0x0F, 0x07};
  char32_t value = c & kValueBits[lead.length];
  for (std::size_t i = 1; i < lead.length; ++i) {
    const unsigned char low = i == 1 ? lead.low : 0x80;
    const unsigned char high = i == 1 ? lead.high : 0xBF;
    // The size test comes first, so a sequence cut off by the end of input is not read past. i
    // counts the bytes accepted so far: E3 81 41 gives length 2 and leaves 41 for the next call.
    if (i >= bytes.size() || Byte(bytes, i) < low || Byte(bytes, i) > high) return {kReplacement, i, false};
    value = (value << 6) | (Byte(bytes, i) & 0x3Fu);
  }
  return {value, lead.length, true};
}

Utf16Char DecodeUtf16(std::u16string_view units) {
  const char32_t first = units[0];
  if (first >= 0xD800 && first < 0xDC00 && units.size() > 1 && units[1] >= 0xDC00 && units[1] < 0xE000) {
    // Ten bits from each half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return {0x10000 + ((first - 0xD800) << 10) + (units[1] - 0xDC00u), 2};
  }
  return {first, 1};
}

void AppendUtf8(std::string& out, char32_t value) {
  if (value < 0x80) {
    out.push_back(static_cast<char>(value));
  } else if (value < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (value >> 6)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else if (value < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (value >> 12)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (value >> 18)));
    out.push_back(static_cast<char>(0x80 | ((value >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((value >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (value & 0x3F)));
  }
}

void AppendUtf16(std::u16string& out, char32_t value) {
  if (value < 0x10000) {
    out.push_back(static_cast<char16_t>(value));
    return;
  }
  // Leaves at most 20 bits, ten for each surrogate: 0x1F600 becomes 0xF600, written as D83D DE00.
  value -= 0x10000;
  out.push_back(static_cast<char16_t>(0xD800 + (value >> 10)));
  out.push_back(static_cast<char16_t>(0xDC00 + (value & 0x3FF)));
}

}  // namespace rt
