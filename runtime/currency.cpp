#include "runtime/currency.h"

#include <limits>

#include "runtime/error.h"

namespace rt {

Currency Currency::FromInteger(std::int64_t value) { return FromDecimal(Decimal::FromInteger(value)); }

Currency Currency::FromDecimal(const Decimal& value) { return Currency(value.ToScaledInteger(kScale)); }

Currency Currency::FromDouble(double value) {
  // Through the decimal, so that the amount has the digits the double shows
  // (0.1 is 1000 ten-thousandths, not the nearest binary fraction's count).
  return FromDecimal(Decimal::FromDouble(value));
}

Currency Currency::Parse(std::u16string_view text) { return FromDecimal(Decimal::Parse(text)); }

}  // namespace rt
