#include "window/tray_code.h"

#include <limits>

#include "runtime/number.h"

namespace tray {

namespace {

bool FitsLong(double whole) {
  return whole >= std::numeric_limits<std::int32_t>::min() && whole <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace

std::int32_t CodeFromPointerX(float xTwips, float twipsPerPixelX) {
  const double x = rt::RoundHalfEven(xTwips);
  const double perPixel = rt::RoundHalfEven(twipsPerPixelX);
  if (!FitsLong(x) || !FitsLong(perPixel) || perPixel == 0) return 0;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(x) / static_cast<std::int64_t>(perPixel));
}

Action ActionFor(std::int32_t code) {
  if (code == kLeftButtonDown) return Action::ShowWindow;
  if (code == kRightButtonDown) return Action::OpenMenu;
  return Action::None;
}

}  // namespace tray
