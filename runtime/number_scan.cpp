#include "runtime/number_scan.h"

#include <limits>

#include "runtime/error.h"
#include "runtime/regional.h"
#include "runtime/text.h"

namespace rt {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

int RadixDigit(char16_t c, int radix) {
  int value = -1;
  if (IsDigit(c)) {
    value = c - u'0';
  } else if (c >= u'a' && c <= u'f') {
    value = c - u'a' + 10;
  } else if (c >= u'A' && c <= u'F') {
    value = c - u'A' + 10;
  }
  return value < radix ? value : -1;
}

ScannedNumber ScanRadix(std::u16string_view text, int radix, bool negative) {
  if (text.empty()) Raise(ErrorKind::TypeMismatch);
  std::uint64_t value = 0;
  for (char16_t c : text) {
    const int digit = RadixDigit(c, radix);
    if (digit < 0) Raise(ErrorKind::TypeMismatch);
    value = value * static_cast<std::uint64_t>(radix) + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) Raise(ErrorKind::Overflow);
  }
  ScannedNumber number;
  number.isRadixInteger = true;
  const std::int32_t pattern = value <= 0xFFFFu ? static_cast<std::int16_t>(static_cast<std::uint16_t>(value))
                                                : static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
  // -&H80000000 has no 32-bit value: negating the most negative pattern overflows.
  if (negative && pattern == std::numeric_limits<std::int32_t>::min()) Raise(ErrorKind::Overflow);
  number.radixValue = negative ? -pattern : pattern;
  return number;
}

// Adds one exponent digit, holding the exponent far beyond any type's range
// instead of letting it wrap.
std::int64_t AppendExponentDigit(std::int64_t exponent, char16_t c) {
  constexpr std::int64_t kCeiling = std::int64_t{1} << 40;
  return exponent >= kCeiling ? exponent : exponent * 10 + (c - u'0');
}

// The decimal form: digits with group separators and a decimal mark, then an
// exponent. `signed_` says whether a sign came before, after which a group
// separator may stand first.
ScannedNumber ScanDecimal(std::u16string_view s, bool negative, bool signed_) {
  const RegionalSettings& regional = Regional();
  ScannedNumber number;
  number.negative = negative;
  std::size_t i = 0;
  bool digitSeen = false;
  bool inFraction = false;
  for (; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (IsDigit(c)) {
      digitSeen = true;
      if (!number.digits.empty() || c != u'0') number.digits.push_back(static_cast<char>(c));
      if (inFraction) --number.exponent;
    } else if (c == regional.groupSeparator && (digitSeen || signed_)) {
      continue;
    } else if (c == regional.decimalMark && !inFraction) {
      inFraction = true;
    } else {
      break;
    }
  }
  if (!digitSeen) Raise(ErrorKind::TypeMismatch);
  if (i < s.size() && (s[i] == u'E' || s[i] == u'e')) {
    ++i;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negativeExponent = s[i++] == u'-';
    if (i == s.size()) Raise(ErrorKind::TypeMismatch);
    std::int64_t exponent = 0;
    for (; i < s.size() && IsDigit(s[i]); ++i) exponent = AppendExponentDigit(exponent, s[i]);
    number.exponent += negativeExponent ? -exponent : exponent;
  }
  if (i != s.size()) Raise(ErrorKind::TypeMismatch);
  // Trailing zeros of the digits belong in the exponent, so that equal values read alike.
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent;
  }
  if (number.digits.empty()) number.exponent = 0;
  return number;
}

}  // namespace

ScannedNumber ScanNumber(std::u16string_view text) {
  const Text trimmed = Trim(text);
  const std::u16string_view s(trimmed);
  // Accounting notation: an amount in parentheses is negative, "(1234)" is -1234.
  // The parentheses take the place of the sign, so none may stand inside them.
  if (s.size() >= 2 && s.front() == u'(' && s.back() == u')') {
    const Text inner = Trim(s.substr(1, s.size() - 2));
    return ScanDecimal(inner, true, true);
  }
  std::size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) negative = s[i++] == u'-';
  if (i + 1 < s.size() && s[i] == u'&') {
    const char16_t radix = s[i + 1];
    if (radix == u'H' || radix == u'h') return ScanRadix(s.substr(i + 2), 16, negative);
    if (radix == u'O' || radix == u'o') return ScanRadix(s.substr(i + 2), 8, negative);
    Raise(ErrorKind::TypeMismatch);
  }
  return ScanDecimal(s.substr(i), negative, i > 0);
}

}  // namespace rt
