// The workbook reader is FreeXL on every platform: it reads the Excel 97-2003
// file format itself, so no spreadsheet application needs to be installed.
#include "platform/spreadsheet.h"

#include <freexl.h>

#include <cstdio>
#include <string>

#include "platform/codepage.h"
#include "runtime/error.h"

namespace platform {
namespace {

// Failed reads end in this one error (1004); FreeXL's own result code is not passed on.
[[noreturn]] void RaiseReadFailure() { rt::Raise(rt::ErrorKind::ApplicationDefined); }

void Check(int result) {
  if (result != FREEXL_OK) RaiseReadFailure();
}

// FreeXL writes date cells as "YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS" or "HH:MM:SS".
rt::Date DateOfCell(unsigned char type, const char* text) {
  // A part the text does not carry keeps its default: the time for a pure date, the day for a pure
  // time.
  rt::CivilDate day;
  rt::TimeOfDay time;
  bool read = false;
  switch (type) {
    case FREEXL_CELL_DATE:
      // sscanf returns how many numbers it converted, so "2024-03" yields 2 and is refused.
      read = std::sscanf(text, "%d-%d-%d", &day.year, &day.month, &day.day) == 3;
      break;
    case FREEXL_CELL_DATETIME:
      read = std::sscanf(text, "%d-%d-%d %d:%d:%d", &day.year, &day.month, &day.day, &time.hour, &time.minute,
                         &time.second) == 6;
      break;
    default:
      read = std::sscanf(text, "%d:%d:%d", &time.hour, &time.minute, &time.second) == 3;
      break;
  }
  // Empty text also ends here, since sscanf then converts nothing.
  if (!read) RaiseReadFailure();
  return rt::Date::FromParts(day, time);
}

}  // namespace

Workbook::Workbook(const rt::Text& path) {
  const void* handle = nullptr;
  // The destructor does not run when a constructor throws, so the handle stays local until opening
  // has succeeded, and the failure branch closes it itself.
  const int result = freexl_open(ToAnsi(path).c_str(), &handle);
  if (result != FREEXL_OK) {
    // FreeXL asks for a close even when opening failed, to free what it allocated.
    if (handle != nullptr) freexl_close(handle);
    rt::Raise(result == FREEXL_FILE_NOT_FOUND ? rt::ErrorKind::FileNotFound : rt::ErrorKind::ApplicationDefined);
  }
  handle_ = handle;
}

Workbook::~Workbook() { freexl_close(handle_); }

void Workbook::SelectSheet(const rt::Text& name) {
  unsigned int count = 0;
  Check(freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count));
  // FreeXL numbers sheets with an unsigned short; the second bound keeps the cast from wrapping
  // back to sheet 0. The first sheet with the name wins, and without a match the earlier selection
  // stays.
  for (unsigned int index = 0; index < count && index <= 0xFFFF; ++index) {
    const auto sheet = static_cast<unsigned short>(index);
    const char* sheetName = nullptr;
    Check(freexl_get_worksheet_name(handle_, sheet, &sheetName));
    if (sheetName != nullptr && rt::FromUtf8(sheetName) == name) {
      Check(freexl_select_active_worksheet(handle_, sheet));
      return;
    }
  }
  rt::Raise(rt::ErrorKind::OutOfRange);
}

CellValue Workbook::Cell(unsigned row, unsigned column) const {
  unsigned int rows = 0;
  unsigned short columns = 0;
  Check(freexl_worksheet_dimensions(handle_, &rows, &columns));
  CellValue cell;
  // Zero must be refused before the subtraction below, where it would wrap to a huge index. The
  // upper bound also makes the column fit its narrower type.
  if (row == 0 || column == 0 || row > rows || column > columns) return cell;

  FreeXL_CellValue value{};
  // FreeXL counts from 0, so cell A1, asked for as (1, 1), is read at (0, 0).
  Check(freexl_get_cell_value(handle_, row - 1, static_cast<unsigned short>(column - 1), &value));
  switch (value.type) {
    case FREEXL_CELL_INT:
      cell.kind = CellValue::Kind::Number;
      cell.number = value.value.int_value;
      break;
    case FREEXL_CELL_DOUBLE:
      cell.kind = CellValue::Kind::Number;
      cell.number = value.value.double_value;
      break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      cell.kind = CellValue::Kind::Text;
      // A missing text pointer gives an empty text, but the cell's kind is still Text, not Empty.
      cell.text = rt::FromUtf8(value.value.text_value != nullptr ? value.value.text_value : "");
      break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
      cell.kind = CellValue::Kind::Date;
      // Here a missing pointer becomes an empty string that DateOfCell refuses, so it raises an
      // error instead of yielding a made-up date.
      cell.date = DateOfCell(value.type, value.value.text_value != nullptr ? value.value.text_value : "");
      break;
    // Cells of other types, such as null cells, stay Empty.
    default:
      break;
  }
  return cell;
}

}  // namespace platform
