/*
 * Converts between a serial day number, calendar fields and text. Reading splits a text into digit
 * fields, checks them as a calendar date and time, and joins them into one serial. Writing goes
 * the other way: the serial is split into a whole day and whole seconds, and the pattern picks
 * fields from these. The parts of a date, its weekday and its text all rest on that one split, so
 * they agree on the rounding. The regional short date form is asked for at each use and not kept
 * here.
 */
#include "runtime/date.h"

#include <array>
#include <cmath>
#include <vector>

#include "runtime/error.h"
#include "runtime/regional.h"
#include "runtime/text.h"

namespace rt {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// 1899/12/30 counted from 1970/01/01 by DaysFromCivil.
constexpr std::int64_t kSerialEpoch = -25569;

// C++ division drops the fraction toward zero, which would put dates before an era's start into
// the wrong era: -1 / 400 is 0, but -1 is needed here.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970/01/01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // The year is counted from March, so that a leap day is its last day and shifts no other month;
  // January and February belong to the year before.
  y -= m <= 2 ? 1 : 0;
  const std::int64_t era = FloorDiv(y, 400);
  const std::int64_t yoe = y - era * 400;
  // With March as month 0, (153 * month + 2) / 5 is the number of days before the month: 31 for
  // April, 61 for May. The day is simply added.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years or 146097 days, and 719468 days lie between 0000/03/01 and 1970/01/01.
  return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, through the same eras and March-based years.
CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = FloorDiv(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on the last day of an
  // era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

std::int64_t SerialDay(int year, int month, int day) { return DaysFromCivil(year, month, day) - kSerialEpoch; }

const std::int64_t kMinSerialDay = SerialDay(kMinYear, 1, 1);
const std::int64_t kMaxSerialDay = SerialDay(kMaxYear, 12, 31);

bool InRange(std::int64_t serialDay) { return serialDay >= kMinSerialDay && serialDay <= kMaxSerialDay; }

// The serial of a whole day and a number of seconds into it.
double Combine(std::int64_t serialDay, std::int64_t seconds) {
  const double fraction = static_cast<double>(seconds) / static_cast<double>(kSecondsPerDay);
  // The time moves the serial away from zero on both sides: day -2 at 18:00 is -2.75, not -1.25.
  return serialDay >= 0 ? static_cast<double>(serialDay) + fraction : static_cast<double>(serialDay) - fraction;
}

struct SplitSerial {
  std::int64_t day;
  std::int64_t seconds;
};

// The whole day and the seconds into it, the time rounded to the second.
SplitSerial Split(double serial) {
  const double whole = std::trunc(serial);
  auto day = static_cast<std::int64_t>(whole);
  auto seconds = static_cast<std::int64_t>(std::llround(std::fabs(serial - whole) * kSecondsPerDay));
  // Rounding can reach a full day: 1.999999 gives 86400 seconds, which become day 2 with 0
  // seconds, so that no time shows hour 24.
  if (seconds >= kSecondsPerDay) {
    seconds -= kSecondsPerDay;
    day += serial < 0 ? -1 : 1;
  }
  return {day, seconds};
}

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsLetter(char16_t c, char16_t lower) { return rt::AsciiLower(c) == lower; }

enum class Field { Year, Month, Day };

// The order of year, month and day in the regional short date form.
std::array<Field, 3> ShortDateOrder() {
  std::array<Field, 3> order{Field::Year, Field::Month, Field::Day};
  std::size_t found = 0;
  bool seen[3] = {false, false, false};
  for (char16_t c : Regional().shortDateFormat) {
    Field field;
    if (IsLetter(c, u'y')) {
      field = Field::Year;
    } else if (IsLetter(c, u'm')) {
      field = Field::Month;
    } else if (IsLetter(c, u'd')) {
      field = Field::Day;
    } else {
      continue;
    }
    const auto index = static_cast<std::size_t>(field);
    // Only the first letter of each kind counts, so "dd.MM.yyyy" gives day, month, year. A form
    // that lacks one of the three falls back to year, month, day below.
    if (!seen[index] && found < order.size()) {
      seen[index] = true;
      order[found++] = field;
    }
  }
  return found == order.size() ? order : std::array<Field, 3>{Field::Year, Field::Month, Field::Day};
}

bool IsDateSeparator(char16_t c) {
  if (c == u'/' || c == u'-' || c == u'.') return true;
  for (char16_t f : Regional().shortDateFormat) {
    if (c == f && !IsLetter(f, u'y') && !IsLetter(f, u'm') && !IsLetter(f, u'd')) return true;
  }
  return false;
}

// Runs of 1 to 4 digits, each pair joined by exactly one separator; nothing else.
std::optional<std::vector<int>> ReadFields(std::u16string_view text, bool (*isSeparator)(char16_t),
                                           std::vector<std::size_t>* widths) {
  std::vector<int> fields;
  std::size_t i = 0;
  while (true) {
    const std::size_t start = i;
    int value = 0;
    while (i < text.size() && IsDigit(text[i]) && i - start < 4) value = value * 10 + (text[i++] - u'0');
    // An empty field ends the reading, which refuses empty text and a leading, doubled or trailing
    // separator. A fifth digit in a row is refused below, as it is no separator.
    if (i == start) return std::nullopt;
    fields.push_back(value);
    if (widths != nullptr) widths->push_back(i - start);
    if (i == text.size()) return fields;
    if (!isSeparator(text[i])) return std::nullopt;
    ++i;
  }
}

bool IsTimeSeparator(char16_t c) { return c == u':'; }

std::optional<TimeOfDay> ReadTime(std::u16string_view text) {
  std::vector<std::size_t> widths;
  const auto fields = ReadFields(text, IsTimeSeparator, &widths);
  // The widths are looked at only after this check, since a failed reading may leave some behind.
  // Hours alone are no time; seconds may be missing.
  if (!fields || fields->size() < 2 || fields->size() > 3) return std::nullopt;
  for (std::size_t width : widths) {
    if (width > 2) return std::nullopt;
  }
  TimeOfDay time{(*fields)[0], (*fields)[1], fields->size() == 3 ? (*fields)[2] : 0};
  if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}

// Two-digit years fall into 1930 to 2029, as the platform's window puts them.
int FullYear(int year, std::size_t width) {
  // The count of digits written decides, not the value: "29" is 2029, but "0029" stays 29 and is
  // then refused as below kMinYear.
  if (width > 2) return year;
  return year < 30 ? 2000 + year : 1900 + year;
}

std::optional<CivilDate> ReadCalendarDate(std::u16string_view text) {
  std::vector<std::size_t> widths;
  const auto fields = ReadFields(text, IsDateSeparator, &widths);
  if (!fields || fields->size() != 3) return std::nullopt;
  // A text that begins with a full year reads year first whatever the regional order.
  const std::array<Field, 3> order =
      widths[0] > 2 ? std::array<Field, 3>{Field::Year, Field::Month, Field::Day} : ShortDateOrder();
  CivilDate date;
  for (std::size_t i = 0; i < order.size(); ++i) {
    switch (order[i]) {
      case Field::Year:
        date.year = FullYear((*fields)[i], widths[i]);
        break;
      case Field::Month:
        date.month = (*fields)[i];
        break;
      case Field::Day:
        date.day = (*fields)[i];
        break;
    }
  }
  // The month is checked before DaysInMonth uses it as an index. Nothing rolls over here, unlike
  // in DateSerial.
  if (date.year < kMinYear || date.year > kMaxYear || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    return std::nullopt;
  }
  return date;
}

// Pads with zeros but never shortens; the value must not be negative. Zero still gives one digit.
Text Digits(int value, std::size_t minimumWidth) {
  Text out;
  do {
    out.insert(out.begin(), static_cast<char16_t>(u'0' + value % 10));
    value /= 10;
  } while (value > 0);
  while (out.size() < minimumWidth) out.insert(out.begin(), u'0');
  return out;
}

// Both tables start with Sunday, to be indexed by Weekday() - 1.
constexpr std::array<const char16_t*, 7> kWeekdayShort = {u"日", u"月", u"火", u"水", u"木", u"金", u"土"};
constexpr std::array<const char16_t*, 7> kWeekdayLong = {u"日曜日", u"月曜日", u"火曜日", u"水曜日",
                                                         u"木曜日", u"金曜日", u"土曜日"};

}  // namespace

Date Date::FromSerial(double serial) {
  // NaN and infinity are sorted out first, as they have no integer value to cast to. The range is
  // tested on the whole day, so any time on the last day passes.
  if (!std::isfinite(serial) || !InRange(static_cast<std::int64_t>(std::trunc(serial)))) {
    Raise(ErrorKind::Overflow);
  }
  return Date(serial);
}

// Checks only that the resulting day is in range; month and day must already be valid, as
// TryParseDate ensures.
Date Date::FromParts(const CivilDate& date, const TimeOfDay& time) {
  const std::int64_t day = SerialDay(date.year, date.month, date.day);
  if (!InRange(day)) Raise(ErrorKind::Overflow);
  return Date(Combine(day, (time.hour * 60 + time.minute) * 60 + time.second));
}

CivilDate Date::Day() const { return CivilFromDays(Split(serial_).day + kSerialEpoch); }

TimeOfDay Date::Time() const {
  const std::int64_t seconds = Split(serial_).seconds;
  return {static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60)};
}

// Uses the rounded split, so a time that rounds up to midnight gives the next day, just as Day()
// does.
Date Date::WithoutTime() const { return Date(static_cast<double>(Split(serial_).day)); }

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must be 1 to 12, as it indexes the table.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

Date DateSerial(int year, int month, int day) {
  // Months are counted through from year 0 and split again with a floor: month 0 of 2007 is 24083,
  // which gives year 2006 and remainder 11, December.
  const std::int64_t months = static_cast<std::int64_t>(year) * 12 + (month - 1);
  const std::int64_t firstOfMonth =
      DaysFromCivil(FloorDiv(months, 12), static_cast<int>(months - FloorDiv(months, 12) * 12) + 1, 1);
  const std::int64_t serialDay = firstOfMonth - kSerialEpoch + day - 1;
  // Checked here because FromSerial would raise an overflow instead. Short years are not widened:
  // DateSerial(99, 1, 1) is refused.
  if (!InRange(serialDay)) Raise(ErrorKind::InvalidCall);
  return Date::FromSerial(static_cast<double>(serialDay));
}

Date AddDays(const Date& date, int days) {
  // Day and time are moved apart, as plain addition fails across zero: -1.25 plus 2 would be 0.75,
  // or 18:00, while day 1 at 06:00 is 1.25.
  const SplitSerial split = Split(date.Serial());
  const std::int64_t day = split.day + days;
  if (!InRange(day)) Raise(ErrorKind::Overflow);
  return Date::FromSerial(Combine(day, split.seconds));
}

int Weekday(const Date& date) {
  // Serial day 0, 1899/12/30, was a Saturday.
  const std::int64_t day = Split(date.Serial()).day;
  // The floor keeps the remainder within 0 to 6 for negative days too: day 1 gives 1, Sunday, and
  // day -7 gives 7, Saturday.
  return static_cast<int>(day + 6 - FloorDiv(day + 6, 7) * 7) + 1;
}

std::optional<Date> TryParseDate(std::u16string_view text) {
  const Text trimmed = Trim(text);
  const std::u16string_view view(trimmed);
  const std::size_t blank = view.find(u' ');
  const std::u16string_view first = view.substr(0, blank);
  // A lone time of day becomes a time on serial day 0, the default CivilDate.
  if (blank == std::u16string_view::npos && first.find(u':') != std::u16string_view::npos) {
    const auto time = ReadTime(first);
    if (!time) return std::nullopt;
    return Date::FromParts(CivilDate{}, *time);
  }
  const auto date = ReadCalendarDate(first);
  if (!date) return std::nullopt;
  TimeOfDay time;
  if (blank != std::u16string_view::npos) {
    // Trim lets several blanks stand between date and time. A blank with no valid time after it
    // makes the whole text no date.
    const auto read = ReadTime(Trim(view.substr(blank)));
    if (!read) return std::nullopt;
    time = *read;
  }
  return Date::FromParts(*date, time);
}

bool IsDate(std::u16string_view text) { return TryParseDate(text).has_value(); }

Date ParseDate(std::u16string_view text) {
  const auto date = TryParseDate(text);
  if (!date) Raise(ErrorKind::TypeMismatch);
  return *date;
}

Text ShortDateText(const Date& date) { return FormatDate(date, Regional().shortDateFormat); }

Text DateText(const Date& date) {
  const SplitSerial split = Split(date.Serial());
  // A date without day part is a time of day, midnight included; a date without
  // time of day is its date alone.
  if (split.day == 0) return FormatDate(date, u"h:nn:ss");
  if (split.seconds == 0) return ShortDateText(date);
  return ShortDateText(date) + u' ' + FormatDate(date, u"h:nn:ss");
}

Text FormatDate(const Date& date, std::u16string_view pattern) {
  const CivilDate day = date.Day();
  const TimeOfDay time = date.Time();
  const auto weekday = static_cast<std::size_t>(Weekday(date) - 1);
  Text out;
  // "m" right after an hour field means minutes, as in "hh:mm".
  bool afterHour = false;
  for (std::size_t i = 0; i < pattern.size();) {
    const char16_t letter = AsciiLower(pattern[i]);
    const bool isLetter = letter >= u'a' && letter <= u'z';
    std::size_t run = 1;
    while (isLetter && i + run < pattern.size() && AsciiLower(pattern[i + run]) == letter) ++run;
    const std::size_t width = run >= 2 ? 2 : 1;
    // Characters that are no letters go to the default branch one at a time and are copied as they
    // are.
    switch (isLetter ? letter : u'\0') {
      case u'y':
        // One or two letters give the last two digits, three or more the full year: 2007 is "07"
        // or "2007".
        out += run >= 3 ? Digits(day.year, 4) : Digits(day.year % 100, 2);
        break;
      case u'm':
        out += Digits(afterHour ? time.minute : day.month, width);
        break;
      case u'n':
        out += Digits(time.minute, width);
        break;
      case u'd':
        out += Digits(day.day, width);
        break;
      case u'h':
        out += Digits(time.hour, width);
        break;
      case u's':
        out += Digits(time.second, width);
        break;
      case u'a':
        if (run >= 3) {
          out += run >= 4 ? kWeekdayLong[weekday] : kWeekdayShort[weekday];
          break;
        }
        // One or two "a" are no field and are copied like other text.
        [[fallthrough]];
      default:
        out.append(pattern.substr(i, run));
        break;
    }
    // Only letters change the flag, so the colon in "hh:mm" keeps it; in "hh:mm mm" the second
    // "mm" is the month again.
    if (isLetter) afterHour = letter == u'h';
    i += run;
  }
  return out;
}

}  // namespace rt
