/*
 * Checks a decimal number of 96 bits with up to 28 decimal places: its text, arithmetic, rounding,
 * comparison and conversion from binary numbers. Most cases go through D, which parses the text,
 * and compare the result of ToText, so parser and writer take part in the arithmetic tests too.
 * Error cases run inside Raised, which gives the kind of error, or nullopt when none was raised.
 * The values gather around the two limits, the largest number and the 28th place, where rounding
 * and overflow meet.
 */
#include <gtest/gtest.h>

#include <limits>

#include "runtime/decimal.h"
#include "runtime/error.h"
#include "tests/support/raised.h"

namespace {

using rt::Decimal;

using test::Raised;

Decimal D(const char16_t* text) { return Decimal::Parse(text); }

// 2 to the power of 96, less 1: the largest value, with all bits set.
constexpr const char16_t* kMax = u"79228162514264337593543950335";

TEST(Decimal, ReadsAndWritesUpTo28PlacesAnd96Bits) {
  // Ties at the 28th place go to the even digit: 5E-29 lies halfway between 0 and 1E-28 and gives
  // 0, 1.5E-28 gives 2E-28, and 5.1E-29 is past the half and goes up. Trailing zeros are not
  // written, so 1.50 comes back as 1.5. Four hex digits are read as a signed 16-bit number, which
  // makes &HFFFF -1, and parentheses make a number negative.
  const struct {
    const char16_t* text;
    const char16_t* written;  // nullptr: raises overflow
  } rows[] = {
      {u"0", u"0"},
      {u"-0", u"0"},
      {u"1.50", u"1.5"},
      {u"-2.345", u"-2.345"},
      {u"  12  ", u"12"},
      {u"1,234.5", u"1234.5"},
      {u"0.0000000000000000000000000001", u"0.0000000000000000000000000001"},
      {u"1.2345678901234567890123456789", u"1.2345678901234567890123456789"},
      {kMax, kMax},
      {u"-79228162514264337593543950335", u"-79228162514264337593543950335"},
      {u"79228162514264337593543950335.4", kMax},
      {u"79228162514264337593543950336", nullptr},
      {u"100000000000000000000000000000", nullptr},
      {u"1E29", nullptr},
      // Beyond 28 places and 29 digits the value rounds half to even.
      {u"0.00000000000000000000000000005", u"0"},
      {u"0.00000000000000000000000000015", u"0.0000000000000000000000000002"},
      {u"0.000000000000000000000000000051", u"0.0000000000000000000000000001"},
      {u"1.23456789012345678901234567895", u"1.234567890123456789012345679"},
      {u"9.9999999999999999999999999999", u"10"},
      {u"1E-40", u"0"},
      {u"1.5E3", u"1500"},
      {u"&HFFFF", u"-1"},
      {u"(2.345)", u"-2.345"},
  };
  for (const auto& row : rows) {
    if (row.written == nullptr) {
      EXPECT_EQ(Raised([&] { D(row.text); }), rt::ErrorKind::Overflow) << rt::Utf8(row.text);
    } else {
      EXPECT_EQ(D(row.text).ToText(), row.written) << rt::Utf8(row.text);
    }
  }
  EXPECT_EQ(D(u"0.0000000000000000000000000001").Scale(), 28);
  EXPECT_EQ(Raised([] { D(u"abc"); }), rt::ErrorKind::TypeMismatch);
  // 28 is the highest scale. A higher one is refused here, not rounded as it is in a text.
  EXPECT_EQ(Raised([] { Decimal::FromParts(1, 0, 0, 29, false); }), rt::ErrorKind::InvalidCall);
  EXPECT_EQ(Decimal::FromParts(0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0, false).ToText(), kMax);
}

TEST(Decimal, ArithmeticIsExactThenRoundsHalfToEven) {
  // The number of places shrinks when the digits do not fit 96 bits: 100 / 3 keeps 27 places,
  // because with 28 it would need the integer 3.3E29, above the limit of about 7.9E28. Half of
  // kMax ends in 167.5, a tie that goes to the even 168.
  const struct {
    const char16_t* a;
    char op;
    const char16_t* b;
    const char16_t* result;
  } rows[] = {
      {u"0.1", '+', u"0.2", u"0.3"},
      {u"2.345", '*', u"100", u"234.5"},
      {u"-2.345", '*', u"100", u"-234.5"},
      {u"1", '-', u"1.0000000000000000000000000001", u"-0.0000000000000000000000000001"},
      {u"1", '/', u"3", u"0.3333333333333333333333333333"},
      {u"2", '/', u"3", u"0.6666666666666666666666666667"},
      {u"100", '/', u"3", u"33.333333333333333333333333333"},
      {u"10", '/', u"4", u"2.5"},
      {u"-7", '/', u"2", u"-3.5"},
      {u"235", '/', u"0.01", u"23500"},
      {u"1300", '/', u"100", u"13"},
      {u"13", '/', u"0.01", u"1300"},
      {u"10000000000000000000000000000", '*', u"0.0000000000000000000000000001", u"1"},
      {u"0.0000000000000000000000000001", '*', u"0.5", u"0"},
      {u"0.0000000000000000000000000003", '*', u"0.5", u"0.0000000000000000000000000002"},
      {kMax, '*', u"0.5", u"39614081257132168796771975168"},
      {kMax, '-', kMax, u"0"},
      {kMax, '/', kMax, u"1"},
      {u"1", '/', kMax, u"0"},
      {u"0.0000000000000000000000000001", '/', u"2", u"0"},
  };
  for (const auto& row : rows) {
    const Decimal a = D(row.a), b = D(row.b);
    // Any operator other than +, - and * divides, so a new kind of row needs its own branch here.
    const Decimal r = row.op == '+' ? a + b : row.op == '-' ? a - b : row.op == '*' ? a * b : a / b;
    EXPECT_EQ(r.ToText(), row.result) << rt::Utf8(row.a) << ' ' << row.op << ' ' << rt::Utf8(row.b);
  }
  EXPECT_EQ(Raised([] { D(kMax) + D(u"1"); }), rt::ErrorKind::Overflow);
  // No error: the exact sum is rounded before it is checked, and the 0.4 falls away, which leaves
  // kMax.
  EXPECT_EQ(Raised([] { D(kMax) + D(u"0.4"); }), std::nullopt);
  EXPECT_EQ(Raised([] { D(kMax) * D(u"10"); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { D(kMax) / D(u"0.1"); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { D(u"-1") - D(kMax); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { D(u"1") / Decimal(); }), rt::ErrorKind::DivisionByZero);
  // Zero carries no minus sign, even as the product of a negative number.
  EXPECT_FALSE((D(u"-1") * D(u"0")).IsNegative());
}

TEST(Decimal, TruncateFloorAndRounding) {
  // Truncate drops the fraction towards zero and Floor goes down, so they differ only for negative
  // numbers with a fraction: -2.7 gives -2 and -3. Even the smallest fraction below zero takes
  // Floor to -1.
  const struct {
    const char16_t* value;
    const char16_t* truncated;
    const char16_t* floored;
  } rows[] = {
      {u"2.7", u"2", u"2"}, {u"-2.7", u"-2", u"-3"}, {u"-2", u"-2", u"-2"},
      {u"0.5", u"0", u"0"}, {u"-0.5", u"0", u"-1"},  {u"-0.0000000000000000000000000001", u"0", u"-1"},
      {kMax, kMax, kMax},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(D(row.value).Truncate().ToText(), row.truncated) << rt::Utf8(row.value);
    EXPECT_EQ(D(row.value).Floor().ToText(), row.floored) << rt::Utf8(row.value);
  }
  EXPECT_FALSE(D(u"-0.5").Truncate().IsNegative());
  // A true tie, since 2.345 is held exactly: the 4 is even and stays, while in 2.355 the 5 is odd
  // and goes up to 6.
  EXPECT_EQ(D(u"2.345").RoundHalfEven(2).ToText(), u"2.34");
  EXPECT_EQ(D(u"2.355").RoundHalfEven(2).ToText(), u"2.36");
  EXPECT_EQ(D(u"2.5").RoundHalfEven(0).ToText(), u"2");
  EXPECT_EQ(D(u"-3.5").RoundHalfEven(0).ToText(), u"-4");
}

TEST(Decimal, PowerOfTenForNegativeAndPositivePlaces) {
  EXPECT_EQ(Decimal::PowerOfTen(-28).ToText(), u"0.0000000000000000000000000001");
  EXPECT_EQ(Decimal::PowerOfTen(-2).ToText(), u"0.01");
  EXPECT_EQ(Decimal::PowerOfTen(0).ToText(), u"1");
  EXPECT_EQ(Decimal::PowerOfTen(28).ToText(), u"10000000000000000000000000000");
  // 10 to the 29th is above the largest value, and 10 to the -29th would need a 29th place. The
  // latter raises an error instead of rounding to 0.
  EXPECT_EQ(Raised([] { Decimal::PowerOfTen(29); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { Decimal::PowerOfTen(-29); }), rt::ErrorKind::Overflow);
}

TEST(Decimal, ComparesValues) {
  EXPECT_EQ(D(u"2.50"), D(u"2.5"));
  EXPECT_LT(D(u"-1"), Decimal());
  EXPECT_LT(Decimal(), D(u"0.0000000000000000000000000001"));
  EXPECT_LT(D(u"0.1"), D(u"0.11"));
  EXPECT_GT(D(u"-0.1"), D(u"-0.11"));
  // Both hold the same 29 digits and differ only in the place of the point, so a comparison of the
  // digits alone would call them equal.
  EXPECT_GT(D(kMax), D(u"7922816251426433759354395033.5"));
  EXPECT_EQ(D(u"-0"), Decimal());
}

// A double is taken with 15 significant digits and a single with 7. This turns 0.1f into 0.1 and
// not into the 0.100000001490116 that its bits stand for.
TEST(Decimal, FloatingPointConvertsByItsPlatformPrecision) {
  EXPECT_EQ(Decimal::FromDouble(2.345).ToText(), u"2.345");
  EXPECT_EQ(Decimal::FromDouble(0.1).ToText(), u"0.1");
  EXPECT_EQ(Decimal::FromDouble(1.0 / 3.0).ToText(), u"0.333333333333333");
  EXPECT_EQ(Decimal::FromDouble(-1e20).ToText(), u"-100000000000000000000");
  // Too small for 28 places gives 0 without an error, while too large, or not a number, raises
  // overflow.
  EXPECT_EQ(Decimal::FromDouble(1e-30).ToText(), u"0");
  EXPECT_EQ(Decimal::FromSingle(0.1f).ToText(), u"0.1");
  EXPECT_EQ(Decimal::FromSingle(1500.25f).ToText(), u"1500.25");
  EXPECT_EQ(Raised([] { Decimal::FromDouble(1e29); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { Decimal::FromDouble(std::numeric_limits<double>::quiet_NaN()); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(D(u"2.345").ToDouble(), 2.345);
  EXPECT_EQ(D(u"-0.0000000000000000000000000001").ToDouble(), -1e-28);
  // The magnitude of the lowest 64-bit integer does not fit a signed 64-bit integer, so its sign
  // cannot be removed by plain negation in that type.
  EXPECT_EQ(Decimal::FromInteger(std::numeric_limits<std::int64_t>::min()).ToText(), u"-9223372036854775808");
}

}  // namespace
