#include "window/kept_position.h"

#include "window/twips.h"

namespace window::twips {

void KeptPosition::Keep(Position twips, int x, int y, double perPixel) {
  kept_ = true;
  twips_ = twips;
  x_ = x;
  y_ = y;
  perPixel_ = perPixel;
}

// Each axis on its own: a window moved only sideways keeps its Top as given.
Position KeptPosition::At(int x, int y, double perPixel) const {
  const bool sameScale = kept_ && perPixel == perPixel_;
  return {sameScale && x == x_ ? twips_.left : static_cast<float>(FromPixels(x, perPixel)),
          sameScale && y == y_ ? twips_.top : static_cast<float>(FromPixels(y, perPixel))};
}

}  // namespace window::twips
