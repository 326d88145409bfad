#pragma once
// The screen's twips per pixel, as every window of the program converts its
// designed twips: 1440 divided by the primary screen's logical dots per inch.

namespace window::qt {

double ScreenTwipsPerPixel();

}  // namespace window::qt
