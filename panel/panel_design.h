#pragma once
// The main window's design, once for every front end: its colours, the size of
// the window and of the frame behind the lines as the form lays them out, its
// caption and the drive lines' look until the settings give one. Sizes are in
// twips, colours 0x00BBGGRR as the settings keep them.

#include <cstdint>

namespace panel {

// The window's and the frame's background, and the lines' until a look is stored:
// RGB 128, 128, 255.
inline constexpr std::uint32_t kPanelBack = 0xFF8080;
// The lines' text until a look is stored.
inline constexpr std::uint32_t kLineFore = 0xFFFFFF;
// The font the drive lines start with, and its size in points.
inline constexpr char16_t kLineFont[] = u"ＭＳ ゴシック";
inline constexpr double kLineFontPoints = 9;

// The window as designed, before the first layout sizes it to its lines.
inline constexpr int kDesignWidth = 2685;
inline constexpr int kDesignHeight = 1920;
// The frame behind the lines: a little above the window's top edge, so that the
// first line starts at the top.
inline constexpr int kFrameTop = -90;
inline constexpr int kFrameDesignWidth = 2040;
inline constexpr int kFrameDesignHeight = 2010;

// The window's caption (the task list and the accessibility tools read it) and
// a line slot's caption before its first drive.
inline constexpr char16_t kWindowCaption[] = u"Spacewarden";
inline constexpr char16_t kSlotDesignCaption[] = u"Label1";

// One label slot per possible drive letter; drives beyond that get no line.
inline constexpr int kSlotCount = 26;
// The form's names of the frame and of the slots, the slot i being "lbl(i)".
inline constexpr char16_t kFrameName[] = u"frm";
inline constexpr char16_t kSlotName[] = u"lbl";

}  // namespace panel
