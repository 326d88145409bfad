/*
 * Checks how rt::Currency and rt::Value read, write and convert amounts. Most cases are table rows
 * that name an input and its expected forms. Failures go through Raised, which runs a lambda and
 * gives the kind of error it raised.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/currency.h"
#include "runtime/error.h"
#include "runtime/value.h"
#include "tests/support/raised.h"

namespace {

using test::Raised;

// Units are the amount times 10000, so "1,234.5" is 12345000. Digits beyond the fourth place round
// half to even: 0.00005 is half a unit and becomes 0, 0.00015 is one and a half and becomes 2.
TEST(Currency, CountsTenThousandthsAndWritesTheShortestForm) {
  const struct {
    const char16_t* text;
    std::int64_t units;
    const char16_t* written;
  } rows[] = {
      {u"12", 120000, u"12"},
      {u"1,234.5", 12345000, u"1234.5"},
      {u"-0.0001", -1, u"-0.0001"},
      {u"0.00005", 0, u"0"},
      {u"0.00015", 2, u"0.0002"},
      {u"922337203685477.5807", std::numeric_limits<std::int64_t>::max(), u"922337203685477.5807"},
      {u"-922337203685477.5808", std::numeric_limits<std::int64_t>::min(), u"-922337203685477.5808"},
      // Accounting notation: an amount in parentheses is negative.
      {u"(1234)", -12340000, u"-1234"},
      {u" (1,234.5) ", -12345000, u"-1234.5"},
      {u"(0)", 0, u"0"},
  };
  for (const auto& row : rows) {
    const rt::Currency amount = rt::Currency::Parse(row.text);
    EXPECT_EQ(amount.Units(), row.units) << rt::Utf8(row.text);
    EXPECT_EQ(amount.ToText(), row.written) << rt::Utf8(row.text);
  }
  // One unit above the largest 64-bit count, the last amount the table accepts.
  EXPECT_EQ(Raised([] { rt::Currency::Parse(u"922337203685477.5808"); }), rt::ErrorKind::Overflow);
  // Parentheses must come as one closed pair around an amount, without a sign inside or outside
  // and without a hexadecimal number.
  for (const char16_t* text : {u"1円", u"(1234", u"1234)", u"()", u"(-5)", u"-(5)", u"((5))", u"(&H10)"}) {
    EXPECT_EQ(Raised([&] { rt::Currency::Parse(text); }), rt::ErrorKind::TypeMismatch) << rt::Utf8(text);
  }
  EXPECT_EQ(rt::Currency::FromDouble(0.1).Units(), 1000);
  EXPECT_EQ(rt::Currency::FromInteger(-3).ToText(), u"-3");
}

TEST(Value, TellsItsKindAndKeepsItsContent) {
  EXPECT_EQ(rt::Value().Kind(), rt::ValueKind::Empty);
  EXPECT_EQ(rt::Value(std::int16_t{9}).Kind(), rt::ValueKind::Integer);
  EXPECT_EQ(rt::Value(std::int16_t{9}).AsInteger(), 9);
  EXPECT_EQ(rt::Value(std::int32_t{9}).Kind(), rt::ValueKind::Long);
  EXPECT_EQ(rt::Value(u"9").Kind(), rt::ValueKind::String);
  const rt::Value decimal(rt::Decimal::Parse(u"2.35"));
  EXPECT_EQ(decimal.Kind(), rt::ValueKind::Decimal);
  EXPECT_EQ(decimal.AsDecimal().ToText(), u"2.35");
  // Equality covers the kind as well as the number, so an Integer 9 differs from a Long 9.
  EXPECT_NE(rt::Value(std::int16_t{9}), rt::Value(std::int32_t{9}));
  EXPECT_EQ(Raised([&] { decimal.AsDouble(); }), rt::ErrorKind::TypeMismatch);
}

TEST(Value, ConvertsEveryKind) {
  const struct {
    rt::Value value;
    const char16_t* decimal;
    const char16_t* text;
  } rows[] = {
      {rt::Value(), u"0", u""},
      {rt::Value(std::int16_t{-7}), u"-7", u"-7"},
      {rt::Value(std::int32_t{100000}), u"100000", u"100000"},
      {rt::Value(0.1f), u"0.1", u"0.1"},
      {rt::Value(2.345), u"2.345", u"2.345"},
      {rt::Value(rt::Currency::FromUnits(12345)), u"1.2345", u"1.2345"},
      {rt::Value(rt::Date::FromParts({2007, 3, 5}, {12, 0, 0})), u"39146.5", u"2007/03/05 12:00:00"},
      {rt::Value(rt::Date::FromSerial(0)), u"0", u"0:00:00"},
      {rt::Value(u"(1250)"), u"-1250", u"(1250)"},
      {rt::Value(u" 1,250 "), u"1250", u" 1,250 "},
      {rt::Value(rt::Decimal::Parse(u"-0.5")), u"-0.5", u"-0.5"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(rt::ToDecimal(row.value).ToText(), row.decimal) << rt::Utf8(row.text);
    // A string comes back untouched, spaces and separators included, although ToDecimal reads "
    // 1,250 " as 1250.
    EXPECT_EQ(rt::ToText(row.value), row.text);
  }
  // Here the Single keeps its binary value, about 0.1000000015, while ToDecimal above gives the
  // short 0.1.
  EXPECT_EQ(rt::ToDouble(rt::Value(0.1f)), static_cast<double>(0.1f));
  EXPECT_EQ(rt::ToDouble(rt::Value(u" 1,250.5 ")), 1250.5);
  EXPECT_EQ(rt::ToDouble(rt::Value(rt::Currency::FromUnits(12345))), 1.2345);
  EXPECT_EQ(rt::ToDouble(rt::Value(rt::Decimal::Parse(u"-0.5"))), -0.5);
  EXPECT_EQ(Raised([] { rt::ToDecimal(rt::Value(u"abc")); }), rt::ErrorKind::TypeMismatch);
  EXPECT_EQ(Raised([] { rt::ToDouble(rt::Value(u"")); }), rt::ErrorKind::TypeMismatch);
}

}  // namespace
