#pragma once
// The regional settings the runtime reads and writes numbers and dates by. They
// default to the Japanese ones the program assumes; tests switch them.

#include "runtime/text.h"

namespace rt {

struct RegionalSettings {
  char16_t decimalMark = u'.';
  char16_t groupSeparator = u',';
  Text shortDateFormat = u"yyyy/MM/dd";
};

// The settings in force for the whole process.
RegionalSettings& Regional();

}  // namespace rt
