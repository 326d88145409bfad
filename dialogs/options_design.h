#pragma once
// Where the options dialog's controls sit, in twips, for every front end: each
// sample row's caption (its top 75 twips below the row's), its sample and the
// sample's button; below them the drives' part.

#include <array>
#include <cstdint>

#include "panel/panel_design.h"
#include "warnings/space_level.h"

namespace dialogs {

// The dialog's caption.
inline constexpr char16_t kOptionsCaption[] = u"オプション";

// A control's box: left, top, width, height.
struct OptionBoxDesign final {
  int left;
  int top;
  int width;
  int height;
};

// A push button with its caption.
struct OptionButtonDesign final {
  const char16_t* caption;
  OptionBoxDesign box;
};

inline constexpr OptionButtonDesign kOkButton{u"OK", {2760, 600, 1215, 375}};
inline constexpr OptionButtonDesign kCancelButton{u"キャンセル", {2760, 1035, 1215, 375}};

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

// Every caption lies this far below its row's top; every caption starts here,
// one line of the dialog's font high.
inline constexpr int kCaptionBelowRow = 75;
inline constexpr int kCaptionLeft = 240;
inline constexpr int kCaptionHeight = 180;
// Pixels a caption keeps clear of its sample when its font draws it wider than designed.
inline constexpr int kCaptionGap = 4;

// Each row's sample starts here and is this high; its "..." button, which opens
// the chooser, is a square of that side.
inline constexpr int kSampleLeft = 840;
inline constexpr int kSampleHeight = 330;
inline constexpr char16_t kChooserButtonCaption[] = u"...";
// The font sample: its caption until the font is named, on white.
inline constexpr char16_t kFontSampleCaption[] = u"フォント";
inline constexpr std::uint32_t kFontSampleBack = 0xFFFFFF;

// A field of the drives' part with its caption: the drive list, the chosen
// drive's name, the thresholds.
struct OptionFieldDesign final {
  const char16_t* caption;
  int top;
  int left;
  int width;
};

// A check box, its caption its own.
struct OptionCheckDesign final {
  const char16_t* caption;
  int left;
  int top;
  int width;
};

inline constexpr int kFieldHeight = 330;

inline constexpr OptionFieldDesign kDriveField{u"ドライブ", 1560, 1080, 2895};
inline constexpr OptionFieldDesign kNameField{u"表示名", 1980, 1080, 2895};
inline constexpr OptionCheckDesign kQuietCheck{u"警告しない", 1080, 2400, 2895};
// Low (% free), critical (% free), critical (GB free).
inline constexpr std::array<OptionFieldDesign, 3> kThresholdFields{{
    {u"少ない(%)", 2880, 1800, 855},
    {u"残りわずか(%)", 3300, 1800, 855},
    {u"残りわずか(GB)", 3720, 1800, 855},
}};
// Beside the thresholds, how a low and a critical line look on the panel's
// own background.
struct LevelSampleDesign final {
  const char16_t* caption;
  int top;
  std::uint32_t fore;  // 0x00BBGGRR
};
inline constexpr int kLevelSampleLeft = 2760;
inline constexpr int kLevelSampleWidth = 1215;
inline constexpr std::uint32_t kLevelSampleBack = panel::kPanelBack;
inline constexpr std::array<LevelSampleDesign, 2> kLevelSamples{{
    {u"少ない", 2880, warnings::kWarningFore},
    {u"残りわずか", 3300, warnings::kAlarmFore},
}};
inline constexpr OptionCheckDesign kNamesCheck{u"名前を表示", 240, 4200, 1800};
inline constexpr OptionCheckDesign kNotifyCheck{u"通知する", 2160, 4200, 1815};

// The dialog's outer size.
inline constexpr int kOptionsWidth = 4185;
inline constexpr int kOptionsHeight = 4950;

}  // namespace dialogs
