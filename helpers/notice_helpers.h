#pragma once
// The helper methods of cFunc for notice lists and the calendar workbook.
//
// Notices are kept in six parallel lists (name, start date, end date, title,
// content, flag); entry i of every list belongs to notice i, and an empty name
// marks a free entry. Dates are texts in the regional short date form; "today"
// is the date of platform::Today() (tests fix the clock there).
//
// The joined record: F_SetInforIniFile writes the joined fields of the running
// notices into the program-wide record gInfor, which lives from start to end of
// the process like the settings record. A caller reads the texts from gInfor
// after a call that returned 0; each call starts from an empty record.

#include <cstdint>
#include <vector>

#include "runtime/date.h"
#include "runtime/text.h"

namespace helpers {

// The fields of the selected notices, in list order, joined by ",".
struct typInfor {
  rt::Text strName;
  rt::Text strStart;
  rt::Text strEnd;
  rt::Text strTitle;
  rt::Text strContent;
  rt::Text strCheck;

  friend bool operator==(const typInfor&, const typInfor&) = default;
};

// The record F_SetInforIniFile fills.
extern typInfor gInfor;

// The calendar workbook F_CheckDate reads: the program folder, then
// "../ExcelFile/マスタメンテナンス.xls" with the platform's separators.
rt::Text CalendarWorkbookPath();

// F_CheckDate's classification of the date by the workbook at `workbookPath`.
std::int16_t CheckCalendarDate(const rt::Text& workbookPath, rt::Date date);

// cFunc's methods on the notice lists and the company calendar.
class NoticeHelpers {
 public:
  using TextList = std::vector<rt::Text>;

  // Tidies the notice lists in place: drops a notice whose end date lies before
  // today when its flag is "0", drops one whose start date lies after today,
  // moves each list's non-empty entries up over its empty ones (each list on
  // its own), and cuts the entries after the last name off all six lists.
  // 0 when done; 9 when a list is shorter than AryName, a start or end text is
  // no date, or no named notice is left (the lists then keep one entry). On
  // failure the lists keep what the passes had done until then.
  std::int16_t F_GetInfomation(TextList& AryName, TextList& AryStart, TextList& AryEnd, TextList& AryTitle,
                               TextList& AryContent, TextList& AryCheck) const;

  // Fills gInfor with the fields of the named notices whose end date lies after
  // today. 0 when done; 9 when a list is shorter than AryName or a named
  // notice's end text is no date (gInfor keeps what it was given until then).
  std::int16_t F_SetInforIniFile(const TextList& AryName, const TextList& AryStart, const TextList& AryEnd,
                                 const TextList& AryTitle, const TextList& AryContent, const TextList& AryCheck) const;

  // The date by the company calendar, sheet "自社マスタ" of the calendar
  // workbook: 1 an ordinary day; 2 inside one of the periods A20-B20, A23-B23,
  // A26-B26; 5 one of the dates A11-E11, A14-E14, A17-E17; 3 a Saturday; 4 a
  // Sunday (each later case overriding the earlier). Cells are compared as
  // values: a date cell or number as its day number, a text read as a date, an
  // empty cell as the zero date. 0 when reading the open workbook fails (a
  // missing sheet, a text that is no date). A workbook that cannot be opened
  // raises its rt::Error to the caller.
  std::int16_t F_CheckDate(rt::Date L_datDate) const;
};

}  // namespace helpers
