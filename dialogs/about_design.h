#pragma once
// Where the About box's controls sit, in twips, for every front end: the
// program's icon, the three lines of text beside it, the OK button and the
// box's size; its caption and the address line's colour.

#include <cstdint>

#include "dialogs/options_design.h"

namespace dialogs {

inline constexpr char16_t kAboutCaption[] = u"バージョン情報";

// The icon's box: 32 pixels at 96 dots per inch, drawn at the box's size.
inline constexpr OptionBoxDesign kAboutIcon{525, 525, 480, 480};
// The title, the copyright and the home page's address, each sized to its text
// from its top-left corner.
inline constexpr OptionBoxDesign kAboutTitle{1620, 315, 1560, 180};
inline constexpr OptionBoxDesign kAboutCopyright{1620, 675, 1755, 180};
inline constexpr OptionBoxDesign kAboutAddress{1620, 1050, 2250, 180};
inline constexpr OptionButtonDesign kAboutOkButton{u"OK", {4935, 315, 1470, 315}};

// The address is a link: underlined, in blue.
inline constexpr std::uint32_t kAboutLinkFore = 0xFF0000;  // 0x00BBGGRR

// The box's outer size.
inline constexpr int kAboutWidth = 6720;
inline constexpr int kAboutHeight = 1545;

}  // namespace dialogs
