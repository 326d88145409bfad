#pragma once
// Twips (1/1440 inch), the unit the program keeps every position and size in,
// and their conversion to the screen's pixels.

namespace window::twips {

// Twips per pixel of a screen with `dotsPerInch` logical dots per inch: 15 at 96.
double PerPixel(double dotsPerInch);

// A twips figure in whole pixels (rounded, halves to even) and back.
int ToPixels(double twips, double perPixel);
double FromPixels(int pixels, double perPixel);

}  // namespace window::twips
