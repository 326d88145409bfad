#pragma once
// The value kind: a value that holds nothing or one value of text, 16-bit or
// 32-bit integer, single or double, currency, exact decimal or date. A value
// tells its kind and keeps its exact content; the conversions below turn any
// kind into the type a procedure works in, as the program converts them.

#include <cstdint>
#include <variant>

#include "runtime/currency.h"
#include "runtime/date.h"
#include "runtime/decimal.h"
#include "runtime/error.h"
#include "runtime/text.h"

namespace rt {

// The order of the alternatives in Value's variant.
enum class ValueKind { Empty, Integer, Long, Single, Double, Currency, Date, String, Decimal };

class Value final {
 public:
  Value() = default;
  Value(std::int16_t v) : content_(v) {}
  Value(std::int32_t v) : content_(v) {}
  Value(float v) : content_(v) {}
  Value(double v) : content_(v) {}
  Value(Currency v) : content_(v) {}
  Value(Date v) : content_(v) {}
  Value(Text v) : content_(std::move(v)) {}
  Value(const char16_t* v) : content_(Text(v)) {}
  Value(Decimal v) : content_(v) {}

  ValueKind Kind() const noexcept { return static_cast<ValueKind>(content_.index()); }
  bool IsEmpty() const noexcept { return Kind() == ValueKind::Empty; }

  // The content as its own type; asking for another kind than Kind() is a
  // type mismatch.
  std::int16_t AsInteger() const { return Get<std::int16_t>(); }
  std::int32_t AsLong() const { return Get<std::int32_t>(); }
  float AsSingle() const { return Get<float>(); }
  double AsDouble() const { return Get<double>(); }
  Currency AsCurrency() const { return Get<Currency>(); }
  Date AsDate() const { return Get<Date>(); }
  const Text& AsText() const { return Get<Text>(); }
  Decimal AsDecimal() const { return Get<Decimal>(); }

  // Same kind and same content (an exact decimal 2.50 equals 2.5).
  friend bool operator==(const Value&, const Value&) = default;

 private:
  template <typename T>
  const T& Get() const {
    const T* content = std::get_if<T>(&content_);
    if (content == nullptr) Raise(ErrorKind::TypeMismatch);
    return *content;
  }

  std::variant<std::monostate, std::int16_t, std::int32_t, float, double, Currency, Date, Text, Decimal> content_;
};

// Conversions of any kind, as the program converts a value it is handed: empty
// is 0 (or empty text), a text is read as a number (type mismatch when it is
// none), a date is its serial day count, floating point values keep their
// platform precision in the exact decimal.
Decimal ToDecimal(const Value& value);
double ToDouble(const Value& value);
Text ToText(const Value& value);

}  // namespace rt
