#pragma once
// The currency amount: a 64-bit signed count of ten-thousandths, four fixed
// decimal places, written in its shortest decimal form.

#include <compare>
#include <cstdint>

#include "runtime/decimal.h"
#include "runtime/text.h"

namespace rt {

class Currency final {
 public:
  static constexpr int kScale = 4;

  constexpr Currency() = default;
  static constexpr Currency FromUnits(std::int64_t tenThousandths) { return Currency(tenThousandths); }
  // Whole amounts and decimals round half to even to four places; a value
  // beyond the 64-bit count raises an overflow.
  static Currency FromInteger(std::int64_t value);
  static Currency FromDecimal(const Decimal& value);
  static Currency FromDouble(double value);
  // Text read as the program reads numbers: group separators passed over, type
  // mismatch for text that is no number, overflow beyond the range.
  static Currency Parse(std::u16string_view text);

  constexpr std::int64_t Units() const noexcept { return units_; }
  Decimal ToDecimal() const { return Decimal::FromScaledInteger(units_, kScale); }
  double ToDouble() const { return static_cast<double>(units_) / 10000.0; }
  // Shortest form: "1234.5", "-0.0001", "12" (no decimal mark for whole amounts).
  Text ToText() const { return ToDecimal().ToText(); }

  friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

 private:
  constexpr explicit Currency(std::int64_t units) : units_(units) {}
  std::int64_t units_ = 0;
};

}  // namespace rt
