#include "helpers/number_helpers.h"

#include "runtime/decimal.h"
#include "runtime/number.h"

namespace helpers {

namespace {

using rt::Decimal;
using rt::Mid;
using rt::Text;

// The 16-bit position counter the text methods walk with: a longer text
// overflows it before the first character.
void CheckCounterRange(const Text& s) { rt::ToInteger(static_cast<double>(s.size())); }

// The value to round and the power of ten that moves the rounding place to the
// decimal mark.
struct Scaled {
  Decimal x;
  Decimal f;
  Decimal sign;
};

Scaled Scale(const rt::Value& dec, std::int16_t pos) {
  const Decimal x = rt::ToDecimal(dec);
  const Decimal f = Decimal::PowerOfTen(pos);
  return {x, f, Decimal::FromInteger(x.Sign())};
}

}  // namespace

Text NumberHelpers::getPrice(const Text& s) const {
  CheckCounterRange(s);
  Text kept;
  for (char16_t c : s) {
    if (c != u',') kept.push_back(c);
  }
  return kept;
}

Text NumberHelpers::setPrice(const Text& s) const {
  CheckCounterRange(s);
  const std::size_t point = s.rfind(u'.');
  const std::size_t integerPart = point == Text::npos || point == 0 ? s.size() : point;
  if (integerPart == 4) return Mid(s, 1, 1) + u',' + Mid(s, 2);
  if (integerPart == 5) return Mid(s, 1, 2) + u',' + Mid(s, 3);
  return s;
}

rt::Currency NumberHelpers::setPrice2(const rt::Currency& s) const {
  const Text t = s.ToText();
  if (t.size() < 4 || t.size() > 10) return s;
  // Pieces of three from the end; the first piece takes what is left over.
  const std::size_t first = t.size() % 3 == 0 ? 3 : t.size() % 3;
  Text grouped = t.substr(0, first);
  for (std::size_t i = first; i < t.size(); i += 3) grouped += u',' + t.substr(i, 3);
  return rt::Currency::Parse(grouped);
}

void NumberHelpers::S_CutNum(const Text& Inpstr, Text& outStr) const {
  CheckCounterRange(Inpstr);
  std::size_t digits = 0;
  for (char16_t c : Inpstr) {
    if (c >= u'0' && c <= u'9') ++digits;
  }
  outStr = rt::TrimFront(Mid(Inpstr, digits + 1));
}

rt::Value NumberHelpers::DecRound(const rt::Value& dec, const std::int16_t& pos) const {
  const Scaled v = Scale(dec, pos);
  const Decimal half = Decimal::FromParts(5, 0, 0, 1, false);
  return (v.x * v.f + half * v.sign).Truncate() / v.f;
}

rt::Value NumberHelpers::DecCeil(const rt::Value& dec, const std::int16_t& pos) const {
  const Scaled v = Scale(dec, pos);
  return v.sign * -(-(v.x * v.f).Abs()).Floor() / v.f;
}

rt::Value NumberHelpers::DecFloor(const rt::Value& dec, const std::int16_t& pos) const {
  const Scaled v = Scale(dec, pos);
  return (v.x * v.f).Truncate() / v.f;
}

}  // namespace helpers
