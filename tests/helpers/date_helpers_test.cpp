/*
 * Pins down how the date and time helpers of cFunc treat good, malformed and extreme texts. Most
 * tests run small tables of input and expected result, either through ExpectRows with a pointer to
 * the method or in a loop that prints the failing row. Bad input ends in one of several ways, and
 * the tests keep them apart: the text comes back unchanged, a check gives 0, a message box appears
 * with an empty result, or an error is raised. Results that depend on the short date form are
 * tested under a changed regional setting as well.
 */
#include <gtest/gtest.h>

#include "helpers/cFunc.h"
#include "runtime/error.h"
#include "runtime/regional.h"
#include "tests/helpers/text_rows.h"
#include "tests/support/message_capture.h"
#include "tests/support/raised.h"

namespace {

using rt::Text;
using test::Raised;

using test::ExpectRows;
using test::TextRow;

TEST(DateHelpers, TextCuttersKeepTheirExactLengthRules) {
  // The length decides: 10 and 19 characters lose their separators and any time, while 8 or 16
  // characters come back as they were, even when they hold a readable date.
  ExpectRows(&helpers::cFunc::getYYYYMMDD, {{u"2007/03/05 12:34:56", u"20070305"},
                                            {u"2007/03/05", u"20070305"},
                                            {u"2007-03-05", u"20070305"},
                                            {u"2007/3/5", u"2007/3/5"},
                                            {u"2007/03/05 12:34", u"2007/03/05 12:34"},
                                            {u"", u""}});
  ExpectRows(
      &helpers::cFunc::getYYYYMM,
      {{u"2007/03", u"200703"}, {u"2007-03", u"200703"}, {u"200703", u"200703"}, {u"2007/3", u"2007/3"}, {u"", u""}});
  ExpectRows(&helpers::cFunc::getHHMMSS, {{u"2007/03/05 12:34:56", u"123456"},
                                          {u"12:34:56", u"123456"},
                                          {u"9:05:30", u"90530"},
                                          {u"123456", u"123456"},
                                          {u"12:34", u"12:34"},
                                          {u"", u""}});
  // Five digits are read as a one-digit hour, so 90530 gives 9:05:30. Four or seven digits pass
  // through, but an empty text still gets its two colons.
  ExpectRows(
      &helpers::cFunc::getTransHHMMSS,
      {{u"123456", u"12:34:56"}, {u"90530", u"9:05:30"}, {u"1234", u"1234"}, {u"1234567", u"1234567"}, {u"", u"::"}});
}

TEST(DateHelpers, TransYYYYMMDDWritesTheShortDateFormOrShowsOneBox) {
  test::MessageCapture box;
  ExpectRows(&helpers::cFunc::getTransYYYYMMDD,
             {{u"20070305", u"2007/03/05"}, {u"2007035", u"2007035"}, {u"200703051", u"200703051"}, {u"", u""}});
  ExpectRows(&helpers::cFunc::getTransYYYYMM, {{u"200703", u"2007/03"}, {u"2007/03", u"2007/03"}, {u"", u""}});
  // Texts of the wrong length were handed back without a box; only a text of the right length that
  // is no date shows one.
  EXPECT_TRUE(box.Messages().empty());

  // Eight digits pass the length rule, but 30 February is no date, so the result is empty and one
  // box is shown.
  ExpectRows(&helpers::cFunc::getTransYYYYMMDD, {{u"20070230", u""}});
  ASSERT_EQ(box.Messages().size(), 1u);
  EXPECT_EQ(box.Messages()[0].text, u"型が一致しません。");
  EXPECT_EQ(box.Messages()[0].icon, platform::MessageIcon::Stop);

  ExpectRows(&helpers::cFunc::getTransYYYYMM, {{u"200713", u""}});
  // The capture keeps adding up, so two messages mean that month 13 showed exactly one more.
  EXPECT_EQ(box.Messages().size(), 2u);
}

TEST(DateHelpers, TransYYYYMMDDFollowsAMonthDayYearShortDateForm) {
  rt::ScopedRegionalSettings regional;
  rt::Regional().shortDateFormat = u"M/d/yyyy";
  // 15 March is 3/15/2007 in this form, nine characters, and becomes 03/15/2007; 12/15/2007
  // already has ten.
  ExpectRows(&helpers::cFunc::getTransYYYYMMDD, {{u"20070315", u"03/15/2007"}, {u"20071215", u"12/15/2007"}});
  // Eight characters stay eight: only a nine-character text gains a zero.
  ExpectRows(&helpers::cFunc::getTransYYYYMMDD, {{u"20070305", u"3/5/2007"}});
}

TEST(DateHelpers, Checks) {
  const helpers::cFunc f;
  // The checks answer -1 for a valid date and 0 otherwise. 29 February passes in the leap year
  // 2008, while 30 February, seven digits and letters fail.
  const struct {
    const char16_t* s;
    std::int16_t result;
  } rows[] = {{u"20070305", -1}, {u"20080229", -1}, {u"20070230", 0}, {u"2007030", 0}, {u"", 0}, {u"2007ab05", 0}};
  for (const auto& row : rows) EXPECT_EQ(f.YYYYMMDD_Check(row.s), row.result) << rt::Utf8(row.s);
  const struct {
    const char16_t* y;
    const char16_t* m;
    // The month may come without its leading zero: "3" passes like "03".
    std::int16_t result;
  } months[] = {{u"2007", u"03", -1}, {u"2007", u"3", -1}, {u"2007", u"ab", 0}, {u"2007", u"13", 0}, {u"", u"", 0}};
  for (const auto& row : months) EXPECT_EQ(f.YYYYMM_Check(row.y, row.m), row.result) << rt::Utf8(row.m);
}

TEST(DateHelpers, MonthCheckGivesTheMonthBeforeAsABareNumber) {
  const helpers::cFunc f;
  // January steps back to December of the year before (200701 to 200612, a difference of 89) and
  // the other rows go down by one, so month 00 gives 200699. As the result is a bare number,
  // 0999/01 loses its leading zero: 99901 less 89 is 99812.
  const TextRow rows[] = {{u"2007/03", u"200702"}, {u"2007/01", u"200612"}, {u"200703", u"200702"},
                          {u"200701", u"200612"},  {u"200700", u"200699"},  {u"0999/01", u"99812"}};
  for (const TextRow& row : rows) EXPECT_EQ(f.MonthCheck(row.in), row.out) << rt::Utf8(row.in);
  EXPECT_EQ(Raised([&] { f.MonthCheck(u""); }), rt::ErrorKind::TypeMismatch);
  EXPECT_EQ(Raised([&] { f.MonthCheck(u"2007/ab"); }), rt::ErrorKind::TypeMismatch);
}

TEST(DateHelpers, DayFirstAndLastDayOfMonth) {
  const helpers::cFunc f;
  const struct {
    const char16_t* date;
    const char16_t* day;
    const char16_t* first;
    // The rows cover the leap year rule (2008 has a 29 February, 1900 has not), a time of day that
    // is dropped, and December 9999, whose following month lies beyond the last date.
    const char16_t* last;
  } rows[] = {
      {u"2007/03/05", u"20070305", u"20070301", u"20070331"},
      {u"2007/02/05 12:34:56", u"20070205", u"20070201", u"20070228"},
      {u"2008/02/05", u"20080205", u"20080201", u"20080229"},
      {u"1900/02/05", u"19000205", u"19000201", u"19000228"},
      {u"2007/04/30", u"20070430", u"20070401", u"20070430"},
      {u"2007/12/05", u"20071205", u"20071201", u"20071231"},
      {u"9999/12/05", u"99991205", u"99991201", u"99991231"},
  };
  for (const auto& row : rows) {
    const Text date = row.date;
    EXPECT_EQ(f.GetDay(date), row.day) << rt::Utf8(row.date);
    EXPECT_EQ(f.GetFirstDayOfMonth(date), row.first) << rt::Utf8(row.date);
    EXPECT_EQ(f.GetLastDayOfMonth(date), row.last) << rt::Utf8(row.date);
  }
  const Text bad = u"abc";
  EXPECT_EQ(Raised([&] { f.GetDay(bad); }), rt::ErrorKind::TypeMismatch);
  EXPECT_EQ(Raised([&] { f.GetFirstDayOfMonth(bad); }), rt::ErrorKind::TypeMismatch);
  EXPECT_EQ(Raised([&] { f.GetLastDayOfMonth(bad); }), rt::ErrorKind::TypeMismatch);
}

TEST(DateHelpers, LastDayOfDecember9999UnderAFormThatDoesNotStartWithTheYearRaises) {
  rt::ScopedRegionalSettings regional;
  rt::Regional().shortDateFormat = u"M/d/yyyy";
  const helpers::cFunc f;
  // The same form works for 2007, so the error on the next line comes from the year 9999 and not
  // from the form. Any kind of error is accepted there.
  EXPECT_EQ(f.GetLastDayOfMonth(u"12/05/2007"), u"20071231");
  EXPECT_NE(Raised([&] { f.GetLastDayOfMonth(u"12/05/9999"); }), std::nullopt);
}

TEST(DateHelpers, SetTimeSplitsSecondsAndOverflowsAfterWritingSecondsAndMinutes) {
  const helpers::cFunc f;
  const struct {
    std::int32_t seconds;
    // The sign carries into each part: -3725 is -1, -2 and -5. 117964799 is 32767 hours, 59
    // minutes and 59 seconds, the largest value whose hours fit in 16 bits.
    std::int16_t h, m, s;
  } rows[] = {{3725, 1, 2, 5},     {86399, 23, 59, 59},        {90000, 25, 0, 0},
              {-3725, -1, -2, -5}, {117964799, 32767, 59, 59}, {0, 0, 0, 0}};
  for (const auto& row : rows) {
    // The outputs start at 7, a value no row expects, so a part that was not written shows up.
    std::int16_t h = 7, m = 7, s = 7;
    f.S_SetTime(row.seconds, h, m, s);
    EXPECT_EQ(h, row.h) << row.seconds;
    EXPECT_EQ(m, row.m) << row.seconds;
    EXPECT_EQ(s, row.s) << row.seconds;
  }
  std::int16_t h = 7, m = 7, s = 7;
  // 117964800 seconds are 32768 hours, one too many for 16 bits. Seconds and minutes are already 0
  // by then, and the hour keeps its 7.
  EXPECT_EQ(Raised([&] { f.S_SetTime(117964800, h, m, s); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(m, 0);
  EXPECT_EQ(s, 0);
  m = s = 7;
  // This is -32769 hours, -1 minute and -1 second: the hours fall below -32768 after the two
  // smaller parts are written.
  EXPECT_EQ(Raised([&] { f.S_SetTime(-117968461, h, m, s); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(m, -1);
  EXPECT_EQ(s, -1);
}

}  // namespace
