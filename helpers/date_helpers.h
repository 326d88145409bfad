#pragma once
// The helper methods of cFunc for dates and times: compact digit texts
// (YYYYMMDD, YYYYMM, HHMMSS) to texts with separators and back, checks of date
// texts, the month before, the first and last day of a month, and seconds split
// into hours, minutes and seconds. Dates are read and written by the regional
// short date form (runtime/date.h).

#include <cstdint>

#include "runtime/text.h"

namespace helpers {

class DateHelpers {
 public:
  // "2007/03/05" or "2007/03/05 12:34:56" to "20070305"; other lengths unchanged.
  rt::Text getYYYYMMDD(const rt::Text& s) const;
  // "20070305" to the short date text; other lengths unchanged. A text that is
  // no date shows its error in a box and gives empty text.
  rt::Text getTransYYYYMMDD(const rt::Text& s) const;
  // "2007/03" to "200703"; other lengths unchanged.
  rt::Text getYYYYMM(const rt::Text& s) const;
  // "200703" to "2007/03" through getTransYYYYMMDD (its box, then empty text,
  // for a month that is none); other lengths unchanged.
  rt::Text getTransYYYYMM(const rt::Text& s) const;
  // "12:34:56", "9:05:30" or the time of "2007/03/05 12:34:56" to "123456" or
  // "90530"; other lengths unchanged.
  rt::Text getHHMMSS(const rt::Text& s) const;
  // "123456" to "12:34:56", "90530" to "9:05:30" (empty text to "::"); other
  // lengths unchanged.
  rt::Text getTransHHMMSS(const rt::Text& s) const;
  // True (-1) when the eight-character YYYYMMDD text is a date, else false (0).
  std::int16_t YYYYMMDD_Check(const rt::Text& s) const;
  // True (-1) when year Y and month m give a date on day 01, else false (0).
  std::int16_t YYYYMM_Check(const rt::Text& Y, const rt::Text& m) const;
  // The month before that of s ("2007/03" or "200703") as a bare number text;
  // January goes back to December of the year before. Type mismatch when s
  // does not read as a number.
  rt::Text MonthCheck(rt::Text s) const;
  // The date of aDate, the first and the last day of its month, as YYYYMMDD.
  // Type mismatch when aDate is no date.
  rt::Text GetDay(const rt::Text& aDate) const;
  rt::Text GetFirstDayOfMonth(const rt::Text& aDate) const;
  rt::Text GetLastDayOfMonth(const rt::Text& aDate) const;
  // Splits seconds into hours (not wrapped at 24), minutes and seconds, the
  // remainders taking the sign of L_Second. Each output is written in turn, so
  // an hour count beyond 16 bits raises an overflow after seconds and minutes
  // were written.
  void S_SetTime(const std::int32_t& L_Second, std::int16_t& L_outHour, std::int16_t& L_outMinute,
                 std::int16_t& L_outSecond) const;
};

}  // namespace helpers
