#include "runtime/number.h"

#include <charconv>
#include <cmath>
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
  // to_chars, unlike printf, writes "." whatever the C locale is.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  Text out;
  for (const char* p = buffer; p != result.ptr; ++p) {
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
  const ScannedNumber number = ScanNumber(text);
  if (number.isRadixInteger) return number.radixValue;
  return ScannedToDouble(number);
}

double ScannedToDouble(const ScannedNumber& number) {
  const double sign = number.negative ? -1.0 : 1.0;
  if (number.digits.empty()) return sign * 0.0;
  // Far outside double's range either way: no need to hand from_chars the exponent.
  const auto magnitude = number.exponent + static_cast<std::int64_t>(number.digits.size());
  if (magnitude > 400) Raise(ErrorKind::Overflow);
  if (magnitude < -400) return sign * 0.0;
  const std::string ascii = number.digits + "e" + std::to_string(number.exponent);
  double value = 0.0;
  const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
  if (error == std::errc::result_out_of_range) {
    // from_chars reports underflow the same way; only a huge magnitude overflows.
    if (magnitude > 0) Raise(ErrorKind::Overflow);
    return sign * 0.0;
  }
  if (std::isinf(value)) Raise(ErrorKind::Overflow);
  return sign * value;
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
