/*
 * Checks dates held as a serial number of days: building them from parts, their limits, roll-over,
 * weekdays, and the way to and from text. Serials are compared exactly, which works because the
 * times used are halves and quarters of a day, exact in binary. Parsing and date text depend on
 * the shared settings behind rt::Regional(), and the tests that change those first create a
 * ScopedRegionalSettings. The other tests expect the year first, as in 2007/03/05.
 */
#include <gtest/gtest.h>

#include "runtime/date.h"
#include "runtime/error.h"
#include "runtime/regional.h"
#include "tests/support/raised.h"

namespace {

using test::Raised;

TEST(Date, SerialCountsDaysFrom18991230WithTheTimeAsFraction) {
  EXPECT_EQ(rt::Date::FromParts({1899, 12, 30}).Serial(), 0.0);
  EXPECT_EQ(rt::Date::FromParts({1900, 1, 1}).Serial(), 2.0);
  EXPECT_EQ(rt::Date::FromParts({2007, 3, 5}).Serial(), 39146.0);
  EXPECT_EQ(rt::Date::FromParts({2007, 3, 5}, {12, 0, 0}).Serial(), 39146.5);
  // Before the epoch the fraction still counts forward into the day.
  const rt::Date early = rt::Date::FromParts({1899, 12, 29}, {6, 0, 0});
  // The whole part is the day and the size of the fraction is the time: -1 is 29 December and .25
  // is 6:00. Plain addition of a quarter day to -1 would give -0.75.
  EXPECT_EQ(early.Serial(), -1.25);
  EXPECT_EQ(early.Day().day, 29);
  EXPECT_EQ(early.Time().hour, 6);
  EXPECT_EQ(rt::Date::FromParts({100, 1, 1}).Serial(), -657434.0);
  EXPECT_EQ(rt::Date::FromParts({9999, 12, 31}).Serial(), 2958465.0);
}

TEST(Date, OutsideTheRangeOverflows) {
  // The first whole serials beyond 9999/12/31 (2958465) and 0100/01/01 (-657434).
  EXPECT_EQ(Raised([] { rt::Date::FromSerial(2958466.0); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { rt::Date::FromSerial(-657435.0); }), rt::ErrorKind::Overflow);
  EXPECT_EQ(Raised([] { rt::AddDays(rt::Date::FromParts({9999, 12, 31}), 1); }), rt::ErrorKind::Overflow);
  // Parts that lead out of the range raise InvalidCall from DateSerial, where the serial and
  // AddDays raise Overflow.
  EXPECT_EQ(Raised([] { rt::DateSerial(9999, 13, 1); }), rt::ErrorKind::InvalidCall);
  // A time on the last day is still in range, so the upper limit cannot be a plain comparison with
  // 2958465.
  EXPECT_EQ(rt::Date::FromSerial(2958465.99).Day().year, 9999);
}

// Month 0 is December of the year before, so month -11 of 2000 is eleven months earlier still,
// January 1999. Day 0 is the last day of the month before: 29 February in 2008, 28 February in
// 2007.
TEST(DateSerial, MonthsAndDaysRollOver) {
  const struct {
    int y, m, d;
    rt::CivilDate expected;
  } rows[] = {
      {2007, 3, 5, {2007, 3, 5}},   {2007, 13, 1, {2008, 1, 1}}, {2008, 3, 0, {2008, 2, 29}},
      {2007, 3, 0, {2007, 2, 28}},  {2007, 0, 1, {2006, 12, 1}}, {2007, 1, 32, {2007, 2, 1}},
      {2000, -11, 1, {1999, 1, 1}},
  };
  for (const auto& row : rows) {
    const rt::CivilDate got = rt::DateSerial(row.y, row.m, row.d).Day();
    EXPECT_EQ(got.year, row.expected.year) << row.y << "/" << row.m << "/" << row.d;
    EXPECT_EQ(got.month, row.expected.month) << row.y << "/" << row.m << "/" << row.d;
    EXPECT_EQ(got.day, row.expected.day) << row.y << "/" << row.m << "/" << row.d;
  }
}

// Serial 0 is a Saturday. The year 100 has a negative serial, where the remainder of a division by
// 7 is negative in C++: -657434 leaves -1, the day before Saturday, and must still give 6.
TEST(Weekday, SundayIsOneSaturdaySeven) {
  EXPECT_EQ(rt::Weekday(rt::Date::FromParts({1899, 12, 30})), 7);
  EXPECT_EQ(rt::Weekday(rt::Date::FromParts({1899, 12, 24})), 1);
  EXPECT_EQ(rt::Weekday(rt::Date::FromParts({2007, 3, 5})), 2);
  EXPECT_EQ(rt::Weekday(rt::Date::FromParts({100, 1, 1})), 6);
  EXPECT_EQ(rt::Weekday(rt::Date::FromParts({9999, 12, 31})), 6);
}

TEST(ParseDate, ReadsTheShortDateFormWithOrWithoutTime) {
  const struct {
    const char16_t* text;
    // The mark lies far below the lowest valid serial, so it cannot be taken for a date. A time
    // alone falls on day 0, which makes 12:00:00 the serial 0.5, and the year 07 is read as 2007.
    double serial;  // -1e9: no date
  } rows[] = {
      {u"2007/03/05", 39146.0},
      {u"2007/3/5", 39146.0},
      {u" 2007/03/05 ", 39146.0},
      {u"2007/03/05 12:00:00", 39146.5},
      {u"2007/03/05 6:00", 39146.25},
      {u"2007-03-05", 39146.0},
      {u"2008/02/29", 39507.0},
      {u"9999/12/31", 2958465.0},
      {u"0100/01/01", -657434.0},
      {u"12:00:00", 0.5},
      {u"07/03/05", 39146.0},
      {u"2007/02/30", -1e9},
      {u"2007/02/29", -1e9},
      {u"2007/13/01", -1e9},
      {u"2007/00/10", -1e9},
      {u"2007/ab/01", -1e9},
      {u"2007/03", -1e9},
      {u"2007/03/05 24:00:00", -1e9},
      {u"2007/03/05 x", -1e9},
      {u"2007//03", -1e9},
      {u"10000/01/01", -1e9},
      {u"0099/12/31", -1e9},
      {u"abc", -1e9},
      {u"", -1e9},
  };
  for (const auto& row : rows) {
    const auto date = rt::TryParseDate(row.text);
    if (row.serial == -1e9) {
      EXPECT_FALSE(date.has_value()) << rt::Utf8(row.text);
    } else {
      ASSERT_TRUE(date.has_value()) << rt::Utf8(row.text);
      EXPECT_EQ(date->Serial(), row.serial) << rt::Utf8(row.text);
    }
  }
  // The same text gives an empty result from TryParseDate and an error from ParseDate.
  EXPECT_EQ(Raised([] { rt::ParseDate(u"2007/02/30"); }), rt::ErrorKind::TypeMismatch);
}

TEST(ParseDate, FollowsTheRegionalOrderUnlessTheTextStartsWithAFullYear) {
  rt::ScopedRegionalSettings guard;
  rt::Regional().shortDateFormat = u"M/d/yyyy";
  EXPECT_EQ(rt::ParseDate(u"03/15/2007").Serial(), rt::Date::FromParts({2007, 3, 15}).Serial());
  EXPECT_EQ(rt::ParseDate(u"2007/03/15").Serial(), rt::Date::FromParts({2007, 3, 15}).Serial());
  // With the month first, 15 is no month, and the parser does not try the day first instead.
  EXPECT_FALSE(rt::IsDate(u"15/03/2007"));
  rt::Regional().shortDateFormat = u"dd.MM.yyyy";
  EXPECT_EQ(rt::ParseDate(u"15.03.2007").Serial(), rt::Date::FromParts({2007, 3, 15}).Serial());
}

TEST(DateText, ShortDateFormAndTime) {
  const rt::Date date = rt::Date::FromParts({2007, 3, 5}, {9, 5, 30});
  EXPECT_EQ(rt::ShortDateText(date), u"2007/03/05");
  EXPECT_EQ(rt::DateText(date), u"2007/03/05 9:05:30");
  EXPECT_EQ(rt::DateText(date.WithoutTime()), u"2007/03/05");
  // No day part: the time alone, midnight included; no time: the date alone.
  EXPECT_EQ(rt::DateText(rt::Date::FromSerial(0.5)), u"12:00:00");
  // The whole part of -0.5 is 0, so this is noon of day 0, the same moment as 0.5, and not noon of
  // the day before.
  EXPECT_EQ(rt::DateText(rt::Date::FromSerial(-0.5)), u"12:00:00");
  EXPECT_EQ(rt::DateText(rt::Date::FromSerial(0)), u"0:00:00");
  EXPECT_EQ(rt::DateText(rt::Date::FromSerial(1)), u"1899/12/31");
  EXPECT_EQ(rt::DateText(rt::Date::FromSerial(-1)), u"1899/12/29");
  rt::ScopedRegionalSettings guard;
  rt::Regional().shortDateFormat = u"M/d/yyyy";
  // The single M and d drop the leading zeros that the form used above keeps.
  EXPECT_EQ(rt::ShortDateText(date), u"3/5/2007");
}

TEST(FormatDate, Patterns) {
  const rt::Date date = rt::Date::FromParts({2007, 3, 5}, {9, 5, 30});
  // The meaning of m depends on its place: after the hours it is the minutes, so hh:mm:ss gives 05
  // and not the month 03, while in yyyy/m/d it is the month. An n is the minutes.
  const struct {
    const char16_t* pattern;
    const char16_t* expected;
  } rows[] = {
      {u"YYYYMMDD", u"20070305"}, {u"yyyy/m/d", u"2007/3/5"}, {u"yy", u"07"},
      {u"hh:mm:ss", u"09:05:30"}, {u"h:nn", u"9:05"},         {u"aaa", u"月"},
      {u"aaaa", u"月曜日"},       {u"(aaa)", u"(月)"},
  };
  for (const auto& row : rows) EXPECT_EQ(rt::FormatDate(date, row.pattern), row.expected) << rt::Utf8(row.pattern);
  const char16_t* week[] = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
  for (int i = 0; i < 7; ++i) {
    // 4 March 2007 is a Sunday, so i runs through the week in the order of the array.
    EXPECT_EQ(rt::FormatDate(rt::Date::FromParts({2007, 3, 4 + i}), u"aaa"), week[i]);
  }
  EXPECT_EQ(rt::FormatDate(rt::Date::FromParts({100, 1, 1}), u"YYYYMMDD"), u"01000101");
}

}  // namespace
