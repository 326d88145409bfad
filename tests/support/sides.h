#pragma once
// Table rows checked on both sides of a platform service: the POSIX stand-in
// natively and the Windows functions (which the tests run under Wine). A row
// that one side departs on carries the reason, and that side leaves it out.
// Rows that only Windows gives stand in an `#ifdef _WIN32` block of the table.

#include <cstdio>

#include "tests/support/wine.h"

namespace test {

struct Sides final {
  // Why Windows itself gives another result: a choice of the POSIX stand-in.
  const char* windowsDiffers = nullptr;
  // Why Wine, which runs the Windows side here, departs from Windows: one of
  // the known differences in tests/support/wine.h.
  const char* wineDiffers = nullptr;
};

// The reason this build leaves the row out, or nullptr when it checks it.
inline const char* SkipReason(const Sides& sides) {
#ifdef _WIN32
  if (sides.windowsDiffers != nullptr) return sides.windowsDiffers;
  return RunningUnderWine() ? sides.wineDiffers : nullptr;
#else
  (void)sides;
  return nullptr;
#endif
}

// True, with the reason noted in the test's output, when this build leaves the row out.
inline bool SkipsRow(const Sides& sides) {
  const char* why = SkipReason(sides);
  if (why != nullptr) std::printf("[ SKIPPED  ] a row of this table: %s\n", why);
  return why != nullptr;
}

}  // namespace test
