#include "helpers/date_helpers.h"

#include "platform/messagebox.h"
#include "runtime/date.h"
#include "runtime/error.h"
#include "runtime/number.h"

namespace helpers {

namespace {

using rt::Mid;
using rt::Text;

constexpr std::u16string_view kCompactDate = u"YYYYMMDD";

// The YYYY/MM/DD text of an eight-character YYYYMMDD text.
Text WithDateSeparators(const Text& s) { return Mid(s, 1, 4) + u'/' + Mid(s, 5, 2) + u'/' + Mid(s, 7, 2); }

std::int16_t Boolean(bool value) { return value ? std::int16_t{-1} : std::int16_t{0}; }

}  // namespace

Text DateHelpers::getYYYYMMDD(const Text& s) const {
  if (s.size() != 19 && s.size() != 10) return s;
  return Mid(s, 1, 4) + Mid(s, 6, 2) + Mid(s, 9, 2);
}

Text DateHelpers::getTransYYYYMMDD(const Text& s) const {
  if (s.size() != 8) return s;
  try {
    Text written = rt::ShortDateText(rt::ParseDate(WithDateSeparators(s)));
    // A short date form without leading zeros gives 3/15/2007; the program's
    // texts keep ten characters.
    if (written.size() == 9) written.insert(written.begin(), u'0');
    return written;
  } catch (const rt::Error& e) {
    platform::ShowMessage(e.Description(), platform::MessageIcon::Stop);
    return {};
  }
}

Text DateHelpers::getYYYYMM(const Text& s) const {
  if (s.size() != 7) return s;
  return Mid(s, 1, 4) + Mid(s, 6, 2);
}

Text DateHelpers::getTransYYYYMM(const Text& s) const {
  if (s.size() != 6) return s;
  return Mid(getTransYYYYMMDD(s + u"01"), 1, 7);
}

Text DateHelpers::getHHMMSS(const Text& s) const {
  if (s.size() == 19) return Mid(s, 12, 2) + Mid(s, 15, 2) + Mid(s, 18, 2);
  if (s.empty() || s.size() == 8) return Mid(s, 1, 2) + Mid(s, 4, 2) + Mid(s, 7, 2);
  if (s.size() == 7) return Mid(s, 1, 1) + Mid(s, 3, 2) + Mid(s, 6, 2);
  return s;
}

Text DateHelpers::getTransHHMMSS(const Text& s) const {
  if (s.empty() || s.size() == 6) return Mid(s, 1, 2) + u':' + Mid(s, 3, 2) + u':' + Mid(s, 5, 2);
  if (s.size() == 5) return Mid(s, 1, 1) + u':' + Mid(s, 2, 2) + u':' + Mid(s, 4, 2);
  return s;
}

// Reading a text as a date cannot fail with an error, only answer no; these
// checks therefore never reach the error box the other conversions show.
std::int16_t DateHelpers::YYYYMMDD_Check(const Text& s) const {
  if (s.size() != 8) return Boolean(false);
  return Boolean(rt::IsDate(WithDateSeparators(s)));
}

std::int16_t DateHelpers::YYYYMM_Check(const Text& Y, const Text& m) const {
  return Boolean(rt::IsDate(Y + u'/' + m + u"/01"));
}

Text DateHelpers::MonthCheck(Text s) const {
  const Text month = getYYYYMM(s);
  // From 200701 back 89 is 200612, December of the year before.
  const double back = month.size() >= 2 && month.substr(month.size() - 2) == u"01" ? 89.0 : 1.0;
  return rt::NumberText(rt::ParseNumber(month) - back);
}

Text DateHelpers::GetDay(const Text& aDate) const { return rt::FormatDate(rt::ParseDate(aDate), kCompactDate); }

Text DateHelpers::GetFirstDayOfMonth(const Text& aDate) const {
  const rt::CivilDate day = rt::ParseDate(aDate).Day();
  return rt::FormatDate(rt::DateSerial(day.year, day.month, 1), kCompactDate);
}

Text DateHelpers::GetLastDayOfMonth(const Text& aDate) const {
  const rt::Date date = rt::ParseDate(aDate);
  // The first day after December 9999 is past the last date there is.
  if (Mid(rt::ShortDateText(date), 1, 7) == u"9999/12") return u"99991231";
  const rt::CivilDate day = date.Day();
  return rt::FormatDate(rt::AddDays(rt::DateSerial(day.year, day.month + 1, 1), -1), kCompactDate);
}

void DateHelpers::S_SetTime(const std::int32_t& L_Second, std::int16_t& L_outHour, std::int16_t& L_outMinute,
                            std::int16_t& L_outSecond) const {
  L_outSecond = rt::ToInteger(L_Second % 60);
  L_outMinute = rt::ToInteger(L_Second / 60 % 60);
  L_outHour = rt::ToInteger(L_Second / 60 / 60);
}

}  // namespace helpers
