#pragma once
// Table rows checked on both sides of a platform service: the POSIX stand-in
// natively and the Windows functions (which the tests run under Wine). A row
// that one side departs on carries the reason, and that side leaves it out.

#include "tests/support/wine.h"

namespace test {

struct Sides final {
  // Why Windows itself gives another result: a choice of the POSIX stand-in.
  const char* windowsDiffers = nullptr;
  // Why Wine, which runs the Windows side here, departs from Windows.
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

}  // namespace test
