#pragma once
// The graph window's design data for every front end: captions, colours
// (0x00BBGGRR) and sizes (pixels at 96 dots per inch).

#include <cstdint>

namespace history_graph::design {

inline constexpr char16_t kTitlePrefix[] = u"空き容量の推移 – ";
// What the forecast rests on, after its time in the caption.
inline constexpr char16_t kForecastBasis[] = u"過去6時間の傾向から";

inline constexpr int kWindowWidth = 480;
inline constexpr int kWindowHeight = 280;

inline constexpr std::uint32_t kBackground = 0x00FFFFFF;
inline constexpr std::uint32_t kFreeColour = 0x00A0522D;
inline constexpr std::uint32_t kLowColour = 0x0000A0E0;
inline constexpr std::uint32_t kCriticalColour = 0x000000C0;
inline constexpr std::uint32_t kForecastColour = 0x00202020;
inline constexpr int kLineWidth = 2;

}  // namespace history_graph::design
