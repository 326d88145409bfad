/*
 * Checks rounding, the reading and writing of numbers as text, and the conversions to narrower
 * types. Parsing and writing share the decimal mark and group separator of rt::Regional(). Text
 * that is no number raises TypeMismatch, and a number too large for its type raises Overflow.
 */
#include <gtest/gtest.h>

#include "runtime/error.h"
#include "runtime/number.h"
#include "runtime/regional.h"
#include "tests/support/raised.h"

namespace {

TEST(RoundHalfEven, TiesGoToTheEvenDigit) {
  EXPECT_EQ(rt::RoundHalfEven(2.5), 2.0);
  EXPECT_EQ(rt::RoundHalfEven(3.5), 4.0);
  EXPECT_EQ(rt::RoundHalfEven(-2.5), -2.0);
  // 1.25 and 1.75 are exact in binary, so these are true ties.
  EXPECT_EQ(rt::RoundHalfEven(1.25, 1), 1.2);
  EXPECT_EQ(rt::RoundHalfEven(1.75, 1), 1.8);
}

TEST(NumberText, ShortestForm) {
  EXPECT_EQ(rt::NumberText(1024.0), u"1024");
  EXPECT_EQ(rt::NumberText(11.5), u"11.5");
  EXPECT_EQ(rt::NumberText(-0.0), u"0");
  EXPECT_EQ(rt::NumberTextSingle(1500.25f), u"1500.25");
  EXPECT_EQ(rt::NumberText(std::int64_t{-1}), u"-1");
}

TEST(ToByte, OutsideTheTypeOverflows) {
  EXPECT_EQ(rt::ToByte(255), 255);
  // Caught by hand because the error's number and message are checked here, not only its kind.
  try {
    rt::ToByte(300);
    FAIL();
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.Number(), 6);
    EXPECT_EQ(e.Description(), u"オーバーフローしました。");
  }
}

TEST(ParseNumber, BlanksAroundAreIgnoredAndTextIsATypeMismatch) {
  EXPECT_EQ(rt::ParseNumber(u"  1500.5 "), 1500.5);
  EXPECT_EQ(rt::ParseNumber(u"-1"), -1.0);
  EXPECT_THROW(rt::ParseNumber(u""), rt::Error);
  EXPECT_THROW(rt::ParseNumber(u"abc"), rt::Error);
}

}  // namespace

namespace {

using test::Raised;

TEST(ParseNumber, FormsTheProgramReads) {
  // Hex and octal numbers take the smallest signed type that holds their bits: &HFFFF fills 16
  // bits and is -1, while &H10000 needs 32 and is 65536. Commas are skipped once a digit or sign
  // has come, even after the point, so 1.2,5 is 1.25.
  const struct {
    const char16_t* text;
    double value;
  } rows[] = {
      {u"+5", 5.0},          {u"1,234,567", 1234567.0}, {u"-,123", -123.0}, {u"1.", 1.0},
      {u".5", 0.5},          {u"1E3", 1000.0},          {u"1.5e-2", 0.015}, {u"2E+1", 20.0},
      {u"1e-400", 0.0},      {u"&HFF", 255.0},          {u"&HFFFF", -1.0},  {u"&H10000", 65536.0},
      {u"&HFFFFFFFF", -1.0}, {u"&hff", 255.0},          {u"&O17", 15.0},    {u"&O177777", -1.0},
      {u"0.1", 0.1},         {u"00012", 12.0},          {u"1.2,5", 1.25},   {u"(1234)", -1234.0},
      {u"(1.5E3)", -1500.0}, {u"(,123)", -123.0},
  };
  for (const auto& row : rows) EXPECT_EQ(rt::ParseNumber(row.text), row.value) << rt::Utf8(row.text);
  for (const char16_t* text : {u",123", u"1.2.3", u"1 2", u"1e", u"e5", u".", u"-", u"&HG", u"&X1", u"12a", u"１２",
                               u"(12", u"12)", u"(+1)", u"(&HFF)"}) {
    EXPECT_EQ(Raised([&] { rt::ParseNumber(text); }), rt::ErrorKind::TypeMismatch) << rt::Utf8(text);
  }
  EXPECT_EQ(Raised([] { rt::ParseNumber(u"1e400"); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { rt::ParseNumber(u"&H100000000"); }), rt::ErrorKind::Overflow);
  // &H80000000 is -2147483648, and its negation, 2147483648, does not fit a signed 32-bit integer.
  EXPECT_EQ(Raised([] { rt::ParseNumber(u"-&H80000000"); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(rt::ParseNumber(u"-&H7FFFFFFF"), -2147483647.0);
}

TEST(NumberText, PlatformPrecisionAndLocaleMark) {
  EXPECT_EQ(rt::NumberText(1.0 / 3.0), u"0.333333333333333");
  // Fifteen significant digits are kept, so the 18 digits here are rounded and written with an
  // exponent.
  EXPECT_EQ(rt::NumberText(123456789012345678.0), u"1.23456789012346E+17");
  EXPECT_EQ(rt::NumberText(-2.5), u"-2.5");
  EXPECT_EQ(rt::NumberTextSingle(0.1f), u"0.1");
  EXPECT_EQ(rt::NumberTextSingle(1.0f / 3.0f), u"0.3333333");
  rt::ScopedRegionalSettings guard;
  rt::Regional().decimalMark = u',';
  rt::Regional().groupSeparator = u'.';
  EXPECT_EQ(rt::NumberText(1234.5), u"1234,5");
  EXPECT_EQ(rt::ParseNumber(u"1.234,5"), 1234.5);
}

TEST(NarrowingConversions, RoundHalfToEvenAndOverflowOutsideTheType) {
  EXPECT_EQ(rt::ToInteger(2.5), 2);
  EXPECT_EQ(rt::ToInteger(-32768.0), -32768);
  // Rounding comes before the range check: 32767.5 is a tie that goes to the even 32768, one above
  // the largest 16-bit value.
  EXPECT_EQ(Raised([] { rt::ToInteger(32767.5); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(rt::ToLong(-2147483648.0), INT32_MIN);
  EXPECT_EQ(Raised([] { rt::ToLong(2147483648.0); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { rt::ToSingle(1e39); }), rt::ErrorKind::Overflow);
}

}  // namespace
