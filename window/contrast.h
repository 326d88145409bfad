#pragma once
// How well a text colour reads on a background: the contrast ratio of their
// relative luminances (sRGB), from 1 (the same) to 21 (black on white); text
// reads well at 4.5 or more.

#include <cstdint>

namespace window::contrast {

// The relative luminance of a 0x00BBGGRR colour, 0 (black) to 1 (white).
double RelativeLuminance(std::uint32_t bgr);

// The contrast ratio of two 0x00BBGGRR colours, whichever is lighter.
double Ratio(std::uint32_t first, std::uint32_t second);

}  // namespace window::contrast
