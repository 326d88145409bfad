#pragma once
// How well a text colour reads on a background: the contrast ratio of their
// relative luminances (sRGB), from 1 (the same) to 21 (black on white); text
// reads well at 4.5 or more. The luminance can also be taken as someone with
// one of the common red-green colour-vision deficiencies sees it.

#include <cstdint>

namespace window::contrast {

// The relative luminance of a 0x00BBGGRR colour, 0 (black) to 1 (white).
double RelativeLuminance(std::uint32_t bgr);

// The contrast ratio of two 0x00BBGGRR colours, whichever is lighter.
double Ratio(std::uint32_t first, std::uint32_t second);

// The contrast ratio of two relative luminances.
double RatioOfLuminances(double first, double second);

enum class Vision : std::uint8_t { Typical, Protanopia, Deuteranopia };
inline constexpr Vision kVisions[] = {Vision::Typical, Vision::Protanopia, Vision::Deuteranopia};

// The relative luminance of a colour as seen with `vision` (a full protanopia
// or deuteranopia as simulated by Machado, Oliveira and Fernandes, 2009).
double SeenLuminance(std::uint32_t bgr, Vision vision);

}  // namespace window::contrast
