#include "window/twips.h"

#include "runtime/number.h"

namespace twips {

double PerPixel(double dotsPerInch) { return dotsPerInch > 0 ? 1440.0 / dotsPerInch : 15.0; }

int ToPixels(double twips, double perPixel) { return static_cast<int>(rt::RoundHalfEven(twips / perPixel)); }

double FromPixels(int pixels, double perPixel) { return pixels * perPixel; }

}  // namespace twips
