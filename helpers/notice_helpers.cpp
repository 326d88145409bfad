#include "helpers/notice_helpers.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/clock.h"
#include "platform/filesystem.h"
#include "platform/spreadsheet.h"
#include "runtime/error.h"

namespace helpers {

typInfor gInfor;

namespace {

using TextList = NoticeHelpers::TextList;

// Every list must hold an entry for each index of AryName.
template <typename List>
void RequireEntries(const std::array<List*, 6>& lists) {
  const std::size_t count = lists[0]->size();
  for (const List* list : lists) {
    if (list->size() < count) rt::Raise(rt::ErrorKind::OutOfRange);
  }
}

double DateValue(const rt::Text& text) { return rt::ParseDate(text).Serial(); }

// Moves the list's non-empty entries among its first `count` up over the empty
// ones, keeping their order, by exchanging neighbours from the end.
void CloseGaps(TextList& list, std::size_t count) {
  for (std::size_t pass = 0; pass < count; ++pass) {
    for (std::size_t n = count - 1; n >= 1; --n) {
      if (!list[n].empty() && list[n - 1].empty()) std::swap(list[n - 1], list[n]);
    }
  }
}

void Join(rt::Text& member, const rt::Text& field, bool first) {
  if (first) {
    member = field;
  } else {
    member += u',';
    member += field;
  }
}

// A cell's value as a date serial: date cells and numbers as they are, a text
// read as a date (type mismatch when it is none), an empty cell as the zero date.
double CellDate(const platform::Workbook& book, unsigned row, unsigned column) {
  const platform::CellValue cell = book.Cell(row, column);
  switch (cell.kind) {
    case platform::CellValue::Kind::Number:
      return cell.number;
    case platform::CellValue::Kind::Date:
      return cell.date.Serial();
    case platform::CellValue::Kind::Text:
      return DateValue(cell.text);
    case platform::CellValue::Kind::Empty:
      break;
  }
  return 0.0;
}

constexpr std::array<unsigned, 3> kPeriodRows{20, 23, 26};
constexpr std::array<unsigned, 3> kListedDateRows{11, 14, 17};
constexpr unsigned kListedDateColumns = 5;

// Reads the listed dates in order up to the first equal one; the cells after it
// are not read.
bool IsListedDate(const platform::Workbook& book, double date) {
  for (const unsigned row : kListedDateRows) {
    for (unsigned column = 1; column <= kListedDateColumns; ++column) {
      if (CellDate(book, row, column) == date) return true;
    }
  }
  return false;
}

}  // namespace

rt::Text CalendarWorkbookPath() {
  const rt::Text separator(1, platform::kPathSeparator);
  return platform::ProgramFolder() + separator + u".." + separator + u"ExcelFile" + separator +
         u"マスタメンテナンス.xls";
}

std::int16_t CheckCalendarDate(const rt::Text& workbookPath, rt::Date date) {
  platform::Workbook book(workbookPath);
  try {
    book.SelectSheet(u"自社マスタ");
    const double day = date.Serial();
    std::int16_t code = 1;
    for (const unsigned row : kPeriodRows) {
      const double start = CellDate(book, row, 1);
      const double end = CellDate(book, row, 2);
      if (start <= day && day <= end) code = 2;
    }
    if (IsListedDate(book, day)) code = 5;
    const rt::Text weekday = rt::FormatDate(date, u"aaa");
    if (weekday == u"土") code = 3;
    if (weekday == u"日") code = 4;
    return code;
  } catch (const rt::Error&) {
    return 0;
  }
}

std::int16_t NoticeHelpers::F_GetInfomation(TextList& AryName, TextList& AryStart, TextList& AryEnd, TextList& AryTitle,
                                            TextList& AryContent, TextList& AryCheck) const {
  const std::array<TextList*, 6> lists{&AryName, &AryStart, &AryEnd, &AryTitle, &AryContent, &AryCheck};
  const auto dropNotice = [&lists](std::size_t i) {
    for (TextList* list : lists) (*list)[i].clear();
  };
  try {
    RequireEntries(lists);
    const std::size_t count = AryName.size();
    const double today = platform::Today().Serial();

    // Notices that are over; the end text is read whatever the flag says.
    for (std::size_t i = 0; i < count; ++i) {
      if (AryEnd[i].empty()) continue;
      const bool ended = DateValue(AryEnd[i]) < today;
      const bool mayDrop = AryCheck[i] == u"0";
      if (ended && mayDrop) dropNotice(i);
    }
    // Notices not yet begun.
    for (std::size_t i = 0; i < count; ++i) {
      if (!AryStart[i].empty() && DateValue(AryStart[i]) > today) dropNotice(i);
    }
    for (TextList* list : lists) CloseGaps(*list, count);
    // The free tail, judged by the names alone; the last entry cannot go.
    for (std::size_t i = count; i-- > 0;) {
      if (!AryName[i].empty()) continue;
      if (i == 0) rt::Raise(rt::ErrorKind::OutOfRange);
      for (TextList* list : lists) list->resize(i);
    }
    return 0;
  } catch (const rt::Error&) {
    return 9;
  }
}

std::int16_t NoticeHelpers::F_SetInforIniFile(const TextList& AryName, const TextList& AryStart, const TextList& AryEnd,
                                              const TextList& AryTitle, const TextList& AryContent,
                                              const TextList& AryCheck) const {
  const std::array<const TextList*, 6> lists{&AryName, &AryStart, &AryEnd, &AryTitle, &AryContent, &AryCheck};
  gInfor = typInfor();
  try {
    RequireEntries(lists);
    const double today = platform::Today().Serial();
    bool first = true;
    for (std::size_t i = 0; i < AryName.size(); ++i) {
      if (AryName[i].empty() || !(DateValue(AryEnd[i]) > today)) continue;
      Join(gInfor.strName, AryName[i], first);
      Join(gInfor.strStart, AryStart[i], first);
      Join(gInfor.strEnd, AryEnd[i], first);
      Join(gInfor.strTitle, AryTitle[i], first);
      Join(gInfor.strContent, AryContent[i], first);
      Join(gInfor.strCheck, AryCheck[i], first);
      first = false;
    }
    return 0;
  } catch (const rt::Error&) {
    return 9;
  }
}

std::int16_t NoticeHelpers::F_CheckDate(rt::Date L_datDate) const {
  return CheckCalendarDate(CalendarWorkbookPath(), L_datDate);
}

}  // namespace helpers
