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

// Puts back the settings it found when it goes out of scope, so that code (and
// tests) can switch them for a while.
class ScopedRegionalSettings final {
 public:
  ScopedRegionalSettings() : saved_(Regional()) {}
  ~ScopedRegionalSettings() { Regional() = saved_; }
  ScopedRegionalSettings(const ScopedRegionalSettings&) = delete;
  ScopedRegionalSettings& operator=(const ScopedRegionalSettings&) = delete;

 private:
  RegionalSettings saved_;
};

}  // namespace rt
