#pragma once
// The exact decimal: sign × n ÷ 10^k with n a 96-bit unsigned integer and k from
// 0 to 28. Sums, differences, products and quotients are exact as far as 28 to
// 29 significant digits reach; a result that needs more digits rounds to fit
// (half to even), and a result whose integer part does not fit 96 bits raises an
// overflow.

#include <compare>
#include <cstdint>
#include <string>

#include "runtime/number_scan.h"
#include "runtime/text.h"
#include "runtime/wide_unsigned.h"

namespace rt {

class Decimal final {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() = default;

  // n given as three 32-bit words, least significant first. A scale outside 0
  // to 28 is an invalid procedure call.
  static Decimal FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative);
  static Decimal FromInteger(std::int64_t value);
  // An integer count of 10^-scale units (scale 0 to 28), as a currency amount is one.
  static Decimal FromScaledInteger(std::int64_t units, int scale);
  // Floating point values convert by their platform precision: 15 significant
  // digits for double, 7 for single. Infinity, NaN or a value beyond the range
  // raise an overflow.
  static Decimal FromDouble(double value);
  static Decimal FromSingle(float value);
  // Text read as the program reads numbers (ScanNumber): type mismatch or overflow.
  static Decimal Parse(std::u16string_view text);
  static Decimal FromScanned(const ScannedNumber& number);
  // 10^places for places from -28 to 28; any other places raise an overflow
  // (10^29 needs more than 96 bits, 10^-29 more than 28 places).
  static Decimal PowerOfTen(int places);

  int Scale() const noexcept { return scale_; }
  bool IsNegative() const noexcept { return negative_; }
  bool IsZero() const noexcept { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
  // -1, 0 or 1.
  int Sign() const noexcept { return IsZero() ? 0 : (negative_ ? -1 : 1); }
  std::uint32_t Lo() const noexcept { return lo_; }
  std::uint32_t Mid() const noexcept { return mid_; }
  std::uint32_t Hi() const noexcept { return hi_; }

  Decimal operator-() const;
  Decimal Abs() const;
  friend Decimal operator+(const Decimal& a, const Decimal& b);
  friend Decimal operator-(const Decimal& a, const Decimal& b);
  friend Decimal operator*(const Decimal& a, const Decimal& b);
  // Division by zero raises a division-by-zero error.
  friend Decimal operator/(const Decimal& a, const Decimal& b);

  // Drops the fraction (toward zero).
  Decimal Truncate() const;
  // The next whole number below or equal.
  Decimal Floor() const;
  // Rounded to `places` decimals (0 to 28), halves to the even digit.
  Decimal RoundHalfEven(int places) const;

  // Compares values, not their notation: 2.50 equals 2.5.
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
  friend bool operator==(const Decimal& a, const Decimal& b) { return (a <=> b) == 0; }

  // Shortest decimal form with the locale's decimal mark: no trailing zeros, "-"
  // before negatives.
  Text ToText() const;
  double ToDouble() const;
  // The value as an integer count of 10^-scale units, rounded half to even;
  // overflow when it does not fit 64 bits.
  std::int64_t ToScaledInteger(int scale) const;

 private:
  static Decimal Make(WideUnsigned magnitude, int scale, bool negative, bool inexact = false, int maxScale = kMaxScale);
  WideUnsigned Magnitude() const { return WideUnsigned::FromLimbs(lo_, mid_, hi_); }
  // The magnitude written with `scale` decimals.
  WideUnsigned MagnitudeAtScale(int scale) const;
  // The decimal digits of the magnitude, most significant first ("0" for zero).
  std::string Digits() const;

  std::uint32_t lo_ = 0;
  std::uint32_t mid_ = 0;
  std::uint32_t hi_ = 0;
  int scale_ = 0;
  bool negative_ = false;
};

}  // namespace rt
