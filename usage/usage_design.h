#pragma once
// The usage view's design data, shared by every front end: its captions, the
// tree map's colours (0x00BBGGRR) and sizes (pixels at 96 dots per inch; a
// front end on another density gives its scale), the list's columns.

#include <array>
#include <cstddef>
#include <cstdint>

namespace usage::design {

inline constexpr char16_t kTitlePrefix[] = u"使用状況 – ";
inline constexpr char16_t kRescan[] = u"再スキャン";
inline constexpr char16_t kOpen[] = u"開く";
inline constexpr char16_t kTrash[] = u"ごみ箱へ移動";
inline constexpr char16_t kUp[] = u"上へ";
inline constexpr char16_t kNoFileManager[] = u"ファイルマネージャーを開けませんでした。";
inline constexpr std::array<const char16_t*, 4> kColumns{u"名前", u"サイズ", u"割合", u"ファイル数"};

// The list shows this many entries one by one; the smaller rest share one line.
inline constexpr std::size_t kListedRows = 1000;

// The window's first size.
inline constexpr int kWindowWidth = 900;
inline constexpr int kWindowHeight = 620;

// Folders are drawn by depth below the shown folder (1 the shown folder's own
// entries), darker outside, lighter inside; files in one colour of their own.
inline constexpr std::array<std::uint32_t, 3> kFolderColours{0x00A0522D, 0x00D0A070, 0x00F0D8B8};
inline constexpr std::uint32_t kFileColour = 0x0070B888;
inline constexpr std::uint32_t kUnreadableColour = 0x008080C0;
inline constexpr std::uint32_t kFrameColour = 0x00303030;
inline constexpr std::uint32_t kSelectedColour = 0x0000C0FF;
// Text on the darkest folders is white, on the rest black.
inline constexpr std::uint32_t kLightText = 0x00FFFFFF;
inline constexpr std::uint32_t kDarkText = 0x00000000;

// Folders are opened in the map to this depth.
inline constexpr int kMapDepth = 3;
// A folder's tile holds its entries below a strip for its label, inside a border.
inline constexpr int kLabelStrip = 16;
inline constexpr int kBorder = 2;
// The smallest folder tile whose entries are drawn, and the smallest labelled tile.
inline constexpr int kOpenMinimum = 40;
inline constexpr int kLabelMinWidth = 60;
inline constexpr int kLabelMinHeight = 16;
// The label's font size in points.
inline constexpr double kLabelPoints = 8;

}  // namespace usage::design
