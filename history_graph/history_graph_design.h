#pragma once
// The graph window's design data for every front end: captions, colours
// (0x00BBGGRR) and sizes (pixels at 96 dots per inch).

#include <cstdint>

namespace history_graph::design {

inline constexpr char16_t kTitlePrefix[] = u"空き容量の推移 – ";
// What the forecast rests on, after its time in the caption.
inline constexpr char16_t kForecastBasis[] = u"過去6時間の傾向から";

// The labels of the time axis: whole days from now.
inline constexpr char16_t kNowLabel[] = u"今";
inline constexpr char16_t kDaysAgoSuffix[] = u"日前";
inline constexpr char16_t kDaysAheadSuffix[] = u"日後";
// The size axis' label of an empty drive.
inline constexpr char16_t kZeroLabel[] = u"0";

inline constexpr int kWindowWidth = 480;
inline constexpr int kWindowHeight = 280;

inline constexpr std::uint32_t kBackground = 0x00FFFFFF;
inline constexpr std::uint32_t kFreeColour = 0x00A0522D;
inline constexpr std::uint32_t kLowColour = 0x0000A0E0;
inline constexpr std::uint32_t kCriticalColour = 0x000000C0;
inline constexpr std::uint32_t kForecastColour = 0x00202020;
inline constexpr std::uint32_t kGridColour = 0x00E0E0E0;
inline constexpr std::uint32_t kLabelColour = 0x00505050;
inline constexpr int kLineWidth = 2;

// Room around the plot for the labels: the sizes on the left, the days below.
inline constexpr int kPlotLeft = 56;
inline constexpr int kPlotTop = 10;
inline constexpr int kPlotRight = 24;
inline constexpr int kPlotBottom = 20;
// The least distance between two labels of an axis, so that their texts never meet.
inline constexpr int kDayLabelDistance = 48;
inline constexpr int kSizeLabelDistance = 28;

}  // namespace history_graph::design
