/*
 * Checks the number methods of cFunc, most of them through tables of inputs and exact results. The
 * text methods take and give UTF-16 text, and the decimal methods take a Value of several kinds
 * and must answer with a Decimal. Errors are caught by Raised, which turns them into an ErrorKind
 * that can be compared. The cFunc object holds nothing that one test passes on to another, so the
 * tests can run in any order.
 */
#include <gtest/gtest.h>

#include "helpers/cFunc.h"
#include "runtime/error.h"
#include "tests/helpers/text_rows.h"
#include "tests/support/raised.h"

namespace {

using rt::Text;
using test::Raised;

using test::ExpectRows;
using test::TextRow;

// Only the comma is dropped. The space and the apostrophe in "1 234.5'6" stay, and a text made of
// commas alone becomes empty.
TEST(NumberHelpers, GetPriceRemovesOnlyCommas) {
  ExpectRows(&helpers::cFunc::getPrice, {{u"1,234,567", u"1234567"},
                                         {u"1,234.50", u"1234.50"},
                                         {u",,", u""},
                                         {u"1234", u"1234"},
                                         {u"1 234.5'6", u"1 234.5'6"},
                                         {u"", u""}});
}

// A single comma goes in front of the last three characters when four or five characters stand
// before the last point. "1.234.5" has "1.234" there, five characters, so it becomes "1.,234.5". A
// sign counts as a character, which turns "-123" into "-,123", while the six of "123456" get no
// comma. A point in first place does not split the text: ".1234" is treated as five characters.
TEST(NumberHelpers, SetPriceCountsTheCharactersInFrontOfTheLastPoint) {
  ExpectRows(&helpers::cFunc::setPrice, {
                                            {u"1234", u"1,234"},
                                            {u"12345", u"12,345"},
                                            {u"1234.56", u"1,234.56"},
                                            {u"12345.6", u"12,345.6"},
                                            {u"123", u"123"},
                                            {u"123456", u"123456"},
                                            {u"1.2345", u"1.2345"},
                                            {u".1234", u".1,234"},
                                            {u"-1234", u"-1,234"},
                                            {u"-123", u"-,123"},
                                            {u"", u""},
                                            {u"1.234.5", u"1.,234.5"},
                                            {u"1", u"1"},
                                            {u"1234.", u"1,234."},
                                        });
}

// Whatever the size, sign or number of decimals, the amount must come back equal. The last entry
// is the largest Currency, a signed 64-bit count of ten-thousandths.
TEST(NumberHelpers, SetPrice2GivesTheAmountBack) {
  const helpers::cFunc f;
  const char16_t* amounts[] = {u"0",
                               u"123",
                               u"1234",
                               u"12345",
                               u"123456",
                               u"1234567",
                               u"12345678",
                               u"123456789",
                               u"1234567890",
                               u"12345678901",
                               u"-123",
                               u"-1234",
                               u"-123456789",
                               u"12.5",
                               u"1.25",
                               u"0.125",
                               u"1.2345",
                               u"-0.0001",
                               u"922337203685477.5807"};
  for (const char16_t* text : amounts) {
    const rt::Currency amount = rt::Currency::Parse(text);
    EXPECT_EQ(f.setPrice2(amount), amount) << rt::Utf8(text);
  }
}

// Digits are counted in the whole text, but the characters are taken from its front. "12ab3" has
// three digits, so "12a" goes and "b3" stays. The space left in front of "Main" is removed too.
// Full-width digits are not counted: "１２3x" has one digit and loses one character.
TEST(NumberHelpers, CutNumRemovesAsManyLeadingCharactersAsThereAreDigits) {
  const helpers::cFunc f;
  const TextRow rows[] = {{u"123 Main", u"Main"}, {u"12ab3", u"b3"}, {u"1 2 3", u"3"},
                          {u"abc", u"abc"},       {u"123", u""},     {u"１２3x", u"２3x"}};
  for (const TextRow& row : rows) {
    // The old content makes the row with an empty result prove that the output was really
    // overwritten.
    Text out = u"old";
    f.S_CutNum(row.in, out);
    EXPECT_EQ(out, row.out) << rt::Utf8(row.in);
  }
}

// 32767 is the largest signed 16-bit number, so a text of that length still works and one
// character more raises Overflow.
TEST(NumberHelpers, TextsBeyondThe16BitCounterOverflowBeforeAnythingIsProduced) {
  const helpers::cFunc f;
  const Text longest(32767, u'1');
  const Text tooLong(32768, u'1');
  EXPECT_EQ(f.getPrice(longest), longest);
  EXPECT_EQ(Raised([&] { f.getPrice(tooLong); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([&] { f.setPrice(tooLong); }), rt::ErrorKind::Overflow);
  Text out = u"kept";
  EXPECT_EQ(Raised([&] { f.S_CutNum(tooLong, out); }), rt::ErrorKind::Overflow);
  // The error comes before the output is written, so the caller's text survives it.
  EXPECT_EQ(out, u"kept");
  f.S_CutNum(longest, out);
  EXPECT_EQ(out, u"");
}

// Halves round away from zero, so -2.5 gives -3. DecCeil moves away from zero and DecFloor towards
// it, whatever the sign: -2.341 becomes -2.35 and -2.349 becomes -2.34. A negative position rounds
// in front of the point, as 1250 at -2 gives 1300. The rows with long texts have more digits than
// a double can hold, so they fail if the value passes through one.
TEST(NumberHelpers, DecimalRounding) {
  const helpers::cFunc f;
  using Method = rt::Value (helpers::cFunc::*)(const rt::Value&, const std::int16_t&) const;
  // All three share one signature, which lets a single table drive them.
  const Method round = &helpers::cFunc::DecRound, ceil = &helpers::cFunc::DecCeil, floor = &helpers::cFunc::DecFloor;
  const struct {
    Method method;
    rt::Value dec;
    std::int16_t pos;
    const char16_t* result;
  } rows[] = {
      {round, 2.345, 2, u"2.35"},
      {round, -2.345, 2, u"-2.35"},
      {round, 2.344, 2, u"2.34"},
      {round, 2.5, 0, u"3"},
      {round, -2.5, 0, u"-3"},
      {round, std::int32_t{1250}, -2, u"1300"},
      {ceil, 2.341, 2, u"2.35"},
      {ceil, -2.341, 2, u"-2.35"},
      {ceil, 2.34, 2, u"2.34"},
      {ceil, 0.001, 2, u"0.01"},
      {ceil, std::int32_t{1201}, -2, u"1300"},
      {floor, 2.349, 2, u"2.34"},
      {floor, -2.349, 2, u"-2.34"},
      {floor, std::int32_t{1299}, -2, u"1200"},
      {round, 0.0, 2, u"0"},
      {ceil, 0.0, 2, u"0"},
      {floor, 0.0, 2, u"0"},
      {round, -2.345, 2, u"-2.35"},
      {ceil, -2.345, 2, u"-2.35"},
      {floor, -2.345, 2, u"-2.34"},
      {round, u" 2.345 ", 2, u"2.35"},
      {round, rt::Value(rt::Currency::FromUnits(23450)), 2, u"2.35"},
      {round, rt::Value(), 2, u"0"},
      {round, u"1.23456789012345678901234567", 25, u"1.2345678901234567890123457"},
      {floor, u"0.0000000000000000000000000009", 28, u"0.0000000000000000000000000009"},
  };
  for (const auto& row : rows) {
    const rt::Value result = (f.*row.method)(row.dec, row.pos);
    // The result is a Decimal whether a double, an integer, a text, a Currency or an empty Value
    // went in.
    ASSERT_EQ(result.Kind(), rt::ValueKind::Decimal) << rt::Utf8(rt::ToText(row.dec));
    EXPECT_EQ(result.AsDecimal().ToText(), row.result) << rt::Utf8(rt::ToText(row.dec)) << " at " << row.pos;
  }
  // The argument is passed by reference, so this checks that rounding leaves the caller's value as
  // it was.
  const rt::Value dec = 2.345;
  f.DecRound(dec, 2);
  EXPECT_EQ(dec.AsDouble(), 2.345);
  EXPECT_EQ(Raised([&] { f.DecRound(u"abc", 2); }), rt::ErrorKind::TypeMismatch);
  EXPECT_EQ(Raised([&] { f.DecCeil(rt::Value(u""), 2); }), rt::ErrorKind::TypeMismatch);
  // Overflow depends on the size of the number as well as on the position: 28 places work for a
  // tiny number in the table, while 1e20 fails with 10.
  EXPECT_EQ(Raised([&] { f.DecFloor(1e20, 10); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([&] { f.DecRound(1.0, 29); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([&] { f.DecRound(1.0, -29); }), rt::ErrorKind::Overflow);
}

}  // namespace
