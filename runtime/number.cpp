#include "runtime/number.h"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "runtime/error.h"
#include "runtime/regional.h"

namespace rt {
namespace {

// The platform's precision: printf's %g gives the shortest form at that many
// significant digits; the exponent is written as the program shows it ("1E+20").
Text FormatSignificant(double value, int digits) {
  if (value == 0.0) return u"0";  // also turns -0 into 0
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
  Text out;
  for (const char* p = buffer; *p != '\0'; ++p) {
    if (*p == '.') {
      out.push_back(Regional().decimalMark);
    } else if (*p == 'e') {
      out.push_back(u'E');
    } else {
      out.push_back(static_cast<char16_t>(*p));
    }
  }
  return out;
}

template <typename Int>
Int ToIntegral(double value) {
  if (std::isnan(value)) Raise(ErrorKind::Overflow);
  const double rounded = std::nearbyint(value);
  if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
      rounded > static_cast<double>(std::numeric_limits<Int>::max())) {
    Raise(ErrorKind::Overflow);
  }
  return static_cast<Int>(rounded);
}

}  // namespace

double RoundHalfEven(double x, int places) {
  const double scale = std::pow(10.0, places);
  // nearbyint rounds in the current mode, which is to nearest with ties to even.
  return std::nearbyint(x * scale) / scale;
}

Text NumberText(double value) { return FormatSignificant(value, 15); }
Text NumberTextSingle(float value) { return FormatSignificant(static_cast<double>(value), 7); }

Text NumberText(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return Text(digits.begin(), digits.end());
}

double ParseNumber(std::u16string_view text) {
  const Text trimmed = Trim(text);
  const RegionalSettings& regional = Regional();
  std::string ascii;
  bool digitSeen = false;
  for (char16_t c : trimmed) {
    if (c == regional.groupSeparator && digitSeen) continue;
    if (c == regional.decimalMark) {
      ascii.push_back('.');
    } else if (c < 0x80 && c != '.' && c != ',') {
      ascii.push_back(static_cast<char>(c));
      if (c >= u'0' && c <= u'9') digitSeen = true;
    } else {
      Raise(ErrorKind::TypeMismatch);
    }
  }
  if (!digitSeen) Raise(ErrorKind::TypeMismatch);
  for (char c : ascii) {
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
    if (!allowed) Raise(ErrorKind::TypeMismatch);
  }
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(ascii.c_str(), &end);
  if (end == ascii.c_str() || *end != '\0') Raise(ErrorKind::TypeMismatch);
  if (errno == ERANGE && std::isinf(value)) Raise(ErrorKind::Overflow);
  return value;
}

std::uint8_t ToByte(double value) { return ToIntegral<std::uint8_t>(value); }
std::int16_t ToInteger(double value) { return ToIntegral<std::int16_t>(value); }
std::int32_t ToLong(double value) { return ToIntegral<std::int32_t>(value); }
std::uint32_t ToUnsignedLong(double value) { return ToIntegral<std::uint32_t>(value); }

float ToSingle(double value) {
  if (std::isnan(value) || std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
    Raise(ErrorKind::Overflow);
  }
  return static_cast<float>(value);
}

}  // namespace rt
