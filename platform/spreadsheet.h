#pragma once
// Reading cells of an Excel 97-2003 workbook (.xls), for the calendar workbook
// of the helper class. The workbook is only read, never written, so closing it
// never saves anything.

#include "runtime/date.h"
#include "runtime/text.h"

namespace platform {

// A cell's value as the workbook keeps it.
struct CellValue {
  enum class Kind { Empty, Number, Date, Text };

  Kind kind = Kind::Empty;
  double number = 0.0;  // Number: a number shown without a date or time format
  rt::Date date;        // Date: a number shown with a date or time format
  rt::Text text;        // Text
};

// One workbook, open from construction to destruction, with one sheet selected.
class Workbook final {
 public:
  // Opens the file. Raises rt::Error: file not found (53) when it is missing or
  // cannot be read, application-defined (1004) when it is no .xls workbook.
  explicit Workbook(const rt::Text& path);
  ~Workbook();
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  // Selects the sheet of that name (exact); out of range (9) when there is none.
  void SelectSheet(const rt::Text& name);

  // The value of a cell of the selected sheet, row and column counted from 1 as
  // the sheet names them (column 1 is A). A cell beyond the sheet's used range
  // is empty. Raises rt::Error when no sheet is selected or the file is damaged.
  CellValue Cell(unsigned row, unsigned column) const;

 private:
  const void* handle_ = nullptr;
};

}  // namespace platform
