#pragma once
// The platform's date type and how the program reads and writes it: a count of
// days since 1899/12/30 whose fraction is the time of day, from 0100/01/01 to
// 9999/12/31. Texts are read and written by the regional short date form.

#include <cstdint>
#include <optional>

#include "runtime/text.h"

namespace rt {

struct CivilDate {
  int year = 1899;
  int month = 12;
  int day = 30;
};

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// A date and time of day as the platform keeps it. Before 1899/12/30 the serial
// is negative and its fraction still counts forward into the day (-1.25 is
// 1899/12/29 06:00), as the platform defines it.
class Date final {
 public:
  constexpr Date() = default;

  // A serial outside 0100/01/01 to 9999/12/31 raises an overflow.
  static Date FromSerial(double serial);
  static Date FromParts(const CivilDate& date, const TimeOfDay& time = {});

  double Serial() const noexcept { return serial_; }
  CivilDate Day() const;
  TimeOfDay Time() const;
  // The date without its time of day.
  Date WithoutTime() const;

  friend bool operator==(const Date&, const Date&) = default;

 private:
  constexpr explicit Date(double serial) : serial_(serial) {}
  double serial_ = 0.0;
};

constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);

// A date from year, month and day; months and days outside their range roll
// over into the neighbouring months and years (month 13 is January of the next
// year, day 0 the last day of the month before). A result outside the date
// range is an invalid procedure call.
Date DateSerial(int year, int month, int day);

// The date `days` days later (earlier when negative); overflow outside the range.
Date AddDays(const Date& date, int days);

// 1 for Sunday to 7 for Saturday.
int Weekday(const Date& date);

// Text read as a date by the regional short date form, with or without a time
// of day after it; std::nullopt when it is no date (2007/02/30 is none).
std::optional<Date> TryParseDate(std::u16string_view text);
bool IsDate(std::u16string_view text);
// As TryParseDate; a text that is no date raises a type mismatch.
Date ParseDate(std::u16string_view text);

// The date in the regional short date form, without its time of day.
Text ShortDateText(const Date& date);
// The date as the program writes a date value: the short date form, then the
// time of day when there is one; a date whose day part is 0 (1899/12/30) as its
// time of day alone, "0:00:00" for the value 0.
Text DateText(const Date& date);

// The date written by a format pattern, letters in either case: yyyy yy, mm m
// (minutes after h), dd d, aaaa aaa (Japanese weekday names), hh h, nn n, ss s;
// other characters stand for themselves.
Text FormatDate(const Date& date, std::u16string_view pattern);

}  // namespace rt
