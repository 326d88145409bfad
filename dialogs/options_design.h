#pragma once
// Where the options dialog's rows sit, in twips, for every front end: each row's
// caption (its top 75 twips below the row's), its sample and the sample's button.

#include <array>

namespace dialogs {

struct OptionRowDesign final {
  const char16_t* caption;
  int top;
  int captionWidth;
  int sampleWidth;
  int buttonLeft;
};

// Text colour, background colour, font.
inline constexpr std::array<OptionRowDesign, 3> kOptionRows{{
    {u"文字色", 240, 540, 975, 1800},
    {u"背景色", 660, 540, 975, 1800},
    {u"フォント", 1080, 570, 1455, 2280},
}};

// Every caption lies this far below its row's top.
inline constexpr int kCaptionBelowRow = 75;

}  // namespace dialogs
