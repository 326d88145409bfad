/*
 * Arithmetic runs on an unsigned magnitude wide enough for intermediate results beyond 96 bits,
 * with sign and scale kept apart, and Make then fits the result back into three 32-bit words. Text
 * and floating point input first become a ScannedNumber, which FromScanned turns into a magnitude
 * for Make. Addition and comparison bring both operands to the larger scale first, so that plain
 * integer operations apply. Operations return new values and leave their operands alone, and a
 * zero result never carries a minus sign.
 */
#include "runtime/decimal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "runtime/error.h"
#include "runtime/number.h"
#include "runtime/regional.h"

namespace rt {
namespace {

// More digits than any decimal holds, so that rounding always sees the digit
// after the last one kept; the digits beyond only tell whether the text was exact.
constexpr std::size_t kReadDigits = 40;

WideUnsigned TimesPowerOfTen(WideUnsigned value, int places) {
  for (int i = 0; i < places; ++i) value.MultiplyAdd(10);
  return value;
}

// A floating point value by its platform precision, read as the program reads
// the digits printf would show for it.
ScannedNumber ScanFloating(double value, int significantDigits) {
  // to_chars would write "inf" or "nan" here, and the loop below would take the letters for
  // digits.
  if (!std::isfinite(value)) Raise(ErrorKind::Overflow);
  char buffer[64];
  // The precision counts digits after the point, so 15 significant digits are one before it and 14
  // after.
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
  ScannedNumber number;
  const char* p = buffer;
  if (*p == '-') {
    number.negative = true;
    ++p;
  }
  int fractionDigits = 0;
  bool inFraction = false;
  for (; p != result.ptr && *p != 'e'; ++p) {
    if (*p == '.') {
      inFraction = true;
      continue;
    }
    // In scientific form only zero starts with '0', so zero leaves the digits empty, as
    // ScannedNumber requires.
    if (!number.digits.empty() || *p != '0') number.digits.push_back(*p);
    if (inFraction) ++fractionDigits;
  }
  int exponent = 0;
  // from_chars accepts a minus sign but no plus, so a '+' is skipped together with the 'e'.
  if (p != result.ptr) std::from_chars(p + (p[1] == '+' ? 2 : 1), result.ptr, exponent);
  // The digits count as a whole number: 0.1 prints as 1.00000000000000e-01, giving 100000000000000
  // with exponent -1 - 14 = -15.
  number.exponent = exponent - fractionDigits;
  if (number.digits.empty()) number.exponent = 0;
  return number;
}

}  // namespace

// Half-even rounding happens here for all operations. `inexact` tells that something nonzero was
// already lost below the magnitude, so that an apparent tie is really more than half.
Decimal Decimal::Make(WideUnsigned magnitude, int scale, bool negative, bool inexact, int maxScale) {
  // A stored scale is never negative, so the zeros are written out: 5 at scale -2 becomes 500 at
  // scale 0.
  for (; scale < 0; ++scale) {
    if (!magnitude.MultiplyAdd(10) || !magnitude.FitsLimbs(3)) Raise(ErrorKind::Overflow);
  }
  std::uint32_t roundDigit = 0;
  bool dropped = false;
  while (scale > maxScale || !magnitude.FitsLimbs(3)) {
    if (scale == 0) Raise(ErrorKind::Overflow);
    // The previous digit must be remembered before it is replaced. Rounding 2.451 to one place
    // drops 1, then 5; the 1 puts it above half, giving 2.5, while 2.450 is a tie and gives 2.4.
    inexact = inexact || roundDigit != 0;
    roundDigit = magnitude.DivideSmall(10);
    --scale;
    dropped = true;
  }
  if (dropped && (roundDigit > 5 || (roundDigit == 5 && (inexact || magnitude.IsOdd())))) {
    magnitude.MultiplyAdd(1, 1);
    if (!magnitude.FitsLimbs(3)) {
      // Rounded up to 2^96: one digit more has to go.
      if (scale == 0) Raise(ErrorKind::Overflow);
      if (magnitude.DivideSmall(10) >= 5) magnitude.MultiplyAdd(1, 1);
      --scale;
    }
  }
  Decimal d;
  d.lo_ = magnitude.Limb(0);
  d.mid_ = magnitude.Limb(1);
  d.hi_ = magnitude.Limb(2);
  d.scale_ = scale;
  // The sign is settled after rounding, since a small negative value may have become zero.
  d.negative_ = negative && !d.IsZero();
  return d;
}

Decimal Decimal::FromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative) {
  if (scale < 0 || scale > kMaxScale) Raise(ErrorKind::InvalidCall);
  return Make(WideUnsigned::FromLimbs(lo, mid, hi), scale, negative);
}

Decimal Decimal::FromInteger(std::int64_t value) { return FromScaledInteger(value, 0); }

Decimal Decimal::FromScaledInteger(std::int64_t units, int scale) {
  if (scale < 0 || scale > kMaxScale) Raise(ErrorKind::InvalidCall);
  // The magnitude of the most negative value is computed in unsigned arithmetic.
  const std::uint64_t magnitude =
      units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
  return Make(WideUnsigned(magnitude), scale, units < 0);
}

Decimal Decimal::FromDouble(double value) { return FromScanned(ScanFloating(value, 15)); }
Decimal Decimal::FromSingle(float value) { return FromScanned(ScanFloating(static_cast<double>(value), 7)); }

Decimal Decimal::Parse(std::u16string_view text) { return FromScanned(ScanNumber(text)); }

Decimal Decimal::FromScanned(const ScannedNumber& number) {
  if (number.isRadixInteger) return FromInteger(number.radixValue);
  if (number.digits.empty()) return Decimal();
  const std::size_t kept = std::min(number.digits.size(), kReadDigits);
  // Each digit left out raises the exponent by one: 45 digits with exponent -45 become 40 digits
  // with exponent -40.
  const std::int64_t exponent = number.exponent + static_cast<std::int64_t>(number.digits.size() - kept);
  // 10^29 and more do not fit 96 bits; below 10^-29 rounds to zero.
  const std::int64_t magnitude = exponent + static_cast<std::int64_t>(kept);
  if (magnitude > 29) Raise(ErrorKind::Overflow);
  if (magnitude < -kMaxScale - 1) return Decimal();
  WideUnsigned value;
  for (std::size_t i = 0; i < kept; ++i) value.MultiplyAdd(10, static_cast<std::uint32_t>(number.digits[i] - '0'));
  // The range checks above keep the scale between -28 and 69, so the cast loses nothing.
  return Make(value, static_cast<int>(-exponent), number.negative, kept < number.digits.size());
}

Decimal Decimal::PowerOfTen(int places) {
  if (places < -kMaxScale || places > kMaxScale) Raise(ErrorKind::Overflow);
  return places >= 0 ? Make(TimesPowerOfTen(WideUnsigned(1), places), 0, false) : Make(WideUnsigned(1), -places, false);
}

Decimal Decimal::operator-() const {
  Decimal d = *this;
  d.negative_ = !negative_ && !IsZero();
  return d;
}

Decimal Decimal::Abs() const {
  Decimal d = *this;
  d.negative_ = false;
  return d;
}

WideUnsigned Decimal::MagnitudeAtScale(int scale) const { return TimesPowerOfTen(Magnitude(), scale - scale_); }

Decimal operator+(const Decimal& a, const Decimal& b) {
  const int scale = std::max(a.scale_, b.scale_);
  WideUnsigned x = a.MagnitudeAtScale(scale);
  const WideUnsigned y = b.MagnitudeAtScale(scale);
  if (a.negative_ == b.negative_) {
    x.Add(y);
    return Decimal::Make(x, scale, a.negative_);
  }
  // Magnitudes are unsigned, so the smaller is taken from the larger, whose sign wins: 2.5 + -4
  // compares 25 with 40 and yields 15 at scale 1, -1.5.
  if (Compare(x, y) >= 0) {
    x.Subtract(y);
    return Decimal::Make(x, scale, a.negative_);
  }
  WideUnsigned z = y;
  z.Subtract(x);
  return Decimal::Make(z, scale, b.negative_);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b) {
  // Scales add up, to 56 at most, and Make rounds the excess away: 1.5 * 0.25 is 375 at scale 3.
  return Decimal::Make(WideUnsigned::Multiply(a.Magnitude(), b.Magnitude()), a.scale_ + b.scale_,
                       a.negative_ != b.negative_);
}

Decimal operator/(const Decimal& a, const Decimal& b) {
  // Checked before the zero dividend, so 0 / 0 raises too.
  if (b.IsZero()) Raise(ErrorKind::DivisionByZero);
  const bool negative = a.negative_ != b.negative_;
  if (a.IsZero()) return Decimal();
  // Scale the dividend until the quotient has 31 digits, two more than a decimal
  // holds, or until its scale passes the last place a decimal keeps.
  WideUnsigned dividend = a.Magnitude();
  int scale = a.scale_ - b.scale_;
  const WideUnsigned divisor = b.Magnitude();
  const WideUnsigned enough = TimesPowerOfTen(divisor, 30);
  // The loop may stop at scale 29, one place too many, which gives Make its rounding digit: 2 / 3
  // yields 29 sixes, rounded to 28 places ending in 7.
  while (scale <= Decimal::kMaxScale && Compare(dividend, enough) < 0) {
    dividend.MultiplyAdd(10);
    ++scale;
  }
  WideUnsigned quotient = dividend;
  const bool inexact = !quotient.DivideBy(divisor).IsZero();
  if (!inexact) {
    // An exact quotient is written without the zeros the scaling added.
    WideUnsigned shorter = quotient;
    // `shorter` runs one division ahead and is copied only when the digit removed was zero: 1 / 4
    // arrives as 25 and 27 zeros at scale 29 and leaves as 25 at scale 2.
    while (scale > 0 && shorter.DivideSmall(10) == 0) {
      quotient = shorter;
      --scale;
    }
  }
  return Decimal::Make(quotient, scale, negative, inexact);
}

Decimal Decimal::Truncate() const {
  WideUnsigned magnitude = Magnitude();
  for (int i = 0; i < scale_; ++i) magnitude.DivideSmall(10);
  return Make(magnitude, 0, negative_);
}

Decimal Decimal::Floor() const {
  WideUnsigned magnitude = Magnitude();
  bool fraction = false;
  // The division stands first in the condition because it must run on every pass, even once a
  // fraction has been found.
  for (int i = 0; i < scale_; ++i) fraction = magnitude.DivideSmall(10) != 0 || fraction;
  // Below zero the next lower whole number has the larger magnitude: -2.5 becomes 2, then 3, hence
  // -3.
  if (negative_ && fraction) magnitude.MultiplyAdd(1, 1);
  return Make(magnitude, 0, negative_);
}

Decimal Decimal::RoundHalfEven(int places) const {
  if (places < 0 || places > kMaxScale) Raise(ErrorKind::InvalidCall);
  // With `places` at or above the current scale Make drops nothing and the value keeps its scale.
  return Make(Magnitude(), scale_, negative_, false, places);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
  const int scale = std::max(a.scale_, b.scale_);
  const int magnitudeOrder = Compare(a.MagnitudeAtScale(scale), b.MagnitudeAtScale(scale));
  // Among negatives the larger magnitude is the smaller value.
  const int order = a.negative_ ? -magnitudeOrder : magnitudeOrder;
  return order <=> 0;
}

std::string Decimal::Digits() const {
  WideUnsigned magnitude = Magnitude();
  std::string digits;
  // The body runs once even for zero, which gives "0".
  do {
    digits.push_back(static_cast<char>('0' + magnitude.DivideSmall(10)));
  } while (!magnitude.IsZero());
  std::reverse(digits.begin(), digits.end());
  return digits;
}

Text Decimal::ToText() const {
  std::string digits = Digits();
  // Zeros in front guarantee a digit before the mark: 5 at scale 2 becomes "005" and prints as
  // 0.05.
  if (digits.size() <= static_cast<std::size_t>(scale_)) digits.insert(0, scale_ + 1 - digits.size(), '0');
  const std::size_t point = digits.size() - static_cast<std::size_t>(scale_);
  std::size_t end = digits.size();
  while (end > point && digits[end - 1] == '0') --end;
  Text out;
  if (negative_) out.push_back(u'-');
  for (std::size_t i = 0; i < end; ++i) {
    // Not reached when all decimals were zeros, so 2.00 prints as 2 without a mark.
    if (i == point) out.push_back(Regional().decimalMark);
    out.push_back(static_cast<char16_t>(digits[i]));
  }
  return out;
}

double Decimal::ToDouble() const {
  ScannedNumber number;
  number.negative = negative_;
  // Digits() gives "0" for zero, but a ScannedNumber marks zero by empty digits.
  if (!IsZero()) {
    number.digits = Digits();
    number.exponent = -scale_;
  }
  return ScannedToDouble(number);
}

std::int64_t Decimal::ToScaledInteger(int scale) const {
  // Rounding only ever lowers the scale; missing places are filled by MagnitudeAtScale. 1.5 at
  // scale 4 becomes 15000, and 1.00005 is a tie that becomes 10000.
  const Decimal rounded = RoundHalfEven(std::min(scale, scale_));
  const WideUnsigned magnitude = rounded.MagnitudeAtScale(scale);
  // Negative values reach one further, to 2^63.
  const std::uint64_t limit =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative_ ? 1 : 0);
  if (!magnitude.FitsLimbs(2)) Raise(ErrorKind::Overflow);
  const std::uint64_t value = (static_cast<std::uint64_t>(magnitude.Limb(1)) << 32) | magnitude.Limb(0);
  if (value > limit) Raise(ErrorKind::Overflow);
  // Negating in unsigned arithmetic lets 2^63 become the most negative value without signed
  // overflow.
  return negative_ ? static_cast<std::int64_t>(std::uint64_t{0} - value) : static_cast<std::int64_t>(value);
}

}  // namespace rt
