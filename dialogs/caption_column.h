#pragma once
// The column of the options dialog's sample captions (文字色, 背景色, フォント).

#include <algorithm>

namespace dialogs {

// The captions stand left-aligned at their designed left edge. A font whose
// widest caption would run under the samples moves the whole column left, so
// the captions keep one left edge and their gap to the samples; never past the
// dialog's own edge. Any one unit (pixels) for all four figures.
constexpr int CaptionColumnLeft(int designedLeft, int samplesLeft, int gap, int widestCaption) {
  return std::max(0, std::min(designedLeft, samplesLeft - gap - widestCaption));
}

}  // namespace dialogs
