#pragma once

namespace app::qt {
// The Japanese font names the program asks for ("ＭＳ ゴシック", "ＭＳ Ｐゴシック"),
// mapped to Japanese fonts this desktop has, so a line draws in one font.

// Registers the substitutes with Qt. Call once after the application exists.
void SubstituteJapaneseFonts();

}  // namespace app::qt
