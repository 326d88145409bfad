#pragma once
// The colours of the program's labels and frames as the program speaks of
// them: 0x00BBGGRR numbers, painted by the widget's own palette.

#include <cstdint>

class QColor;
class QWidget;

namespace window::qt {

// 0x00BBGGRR and Qt's colours.
QColor ColorFromBgr(std::uint32_t bgr);
std::uint32_t BgrFromColor(const QColor& color);

// Text and background colour of a label or frame.
void SetForeColor(QWidget& widget, std::uint32_t bgr);
void SetBackColor(QWidget& widget, std::uint32_t bgr);
std::uint32_t ForeColor(const QWidget& widget);
std::uint32_t BackColor(const QWidget& widget);

}  // namespace window::qt
