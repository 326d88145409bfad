// The workbook reader of a build without FreeXL (the Windows cross build:
// Debian has no FreeXL for mingw). No workbook opens, so every calendar check
// takes the path of a workbook that cannot be read.
#include "platform/spreadsheet.h"

#include "runtime/error.h"

namespace platform {

Workbook::Workbook(const rt::Text&) { rt::Raise(rt::ErrorKind::ApplicationDefined); }

Workbook::~Workbook() = default;

void Workbook::SelectSheet(const rt::Text&) { rt::Raise(rt::ErrorKind::ApplicationDefined); }

CellValue Workbook::Cell(unsigned, unsigned) const { rt::Raise(rt::ErrorKind::ApplicationDefined); }

}  // namespace platform
