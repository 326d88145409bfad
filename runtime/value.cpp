/*
 * Turns a value of whatever kind into the exact decimal, the double or the text that a caller
 * works with. Each conversion switches on the kind, reads the content through the accessor of that
 * same kind, so the accessor's mismatch check has nothing to catch, and returns from inside the
 * switch. The conversions share no state and none goes through another.
 */
#include "runtime/value.h"

#include "runtime/error.h"
#include "runtime/number.h"

namespace rt {

Decimal ToDecimal(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Empty:
      return Decimal();
    case ValueKind::Integer:
      return Decimal::FromInteger(value.AsInteger());
    case ValueKind::Long:
      return Decimal::FromInteger(value.AsLong());
    case ValueKind::Single:
      return Decimal::FromSingle(value.AsSingle());
    case ValueKind::Double:
      return Decimal::FromDouble(value.AsDouble());
    case ValueKind::Currency:
      return value.AsCurrency().ToDecimal();
    case ValueKind::Date:
      return Decimal::FromDouble(value.AsDate().Serial());
    case ValueKind::String:
      // Parsed straight into a decimal, not by way of a double, which could not hold every digit
      // of a long number.
      return Decimal::Parse(value.AsText());
    case ValueKind::Decimal:
      return value.AsDecimal();
  }
  // Reached only by a kind outside the enumeration, such as that of a variant left valueless by an
  // exception.
  Raise(ErrorKind::TypeMismatch);
}

double ToDouble(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Empty:
      return 0.0;
    case ValueKind::Integer:
      return value.AsInteger();
    case ValueKind::Long:
      return value.AsLong();
    case ValueKind::Single:
      return value.AsSingle();
    case ValueKind::Double:
      return value.AsDouble();
    case ValueKind::Currency:
      return value.AsCurrency().ToDouble();
    case ValueKind::Date:
      return value.AsDate().Serial();
    case ValueKind::String:
      return ParseNumber(value.AsText());
    case ValueKind::Decimal:
      return value.AsDecimal().ToDouble();
  }
  Raise(ErrorKind::TypeMismatch);
}

Text ToText(const Value& value) {
  switch (value.Kind()) {
    case ValueKind::Empty:
      return {};
    case ValueKind::Integer:
      return NumberText(std::int64_t{value.AsInteger()});
    case ValueKind::Long:
      return NumberText(std::int64_t{value.AsLong()});
    case ValueKind::Single:
      // Not widened first: a single 0.1 as a double is about 0.10000000149.
      return NumberTextSingle(value.AsSingle());
    case ValueKind::Double:
      return NumberText(value.AsDouble());
    case ValueKind::Currency:
      return value.AsCurrency().ToText();
    case ValueKind::Date:
      return DateText(value.AsDate());
    case ValueKind::String:
      return value.AsText();
    case ValueKind::Decimal:
      return value.AsDecimal().ToText();
  }
  Raise(ErrorKind::TypeMismatch);
}

}  // namespace rt
