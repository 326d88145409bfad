/*
 * Converts between packed colour numbers and Qt colours, and keeps a widget's two colours in its
 * palette. Each setter changes one role in a copy of the palette and puts it back, so the other
 * role survives. The getters read those same roles.
 */
#include "window/qt/look.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace window::qt {

// Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
QColor ColorFromBgr(std::uint32_t bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

std::uint32_t BgrFromColor(const QColor& color) {
  return static_cast<std::uint32_t>(color.red()) | (static_cast<std::uint32_t>(color.green()) << 8) |
         (static_cast<std::uint32_t>(color.blue()) << 16);
}

void SetForeColor(QWidget& widget, std::uint32_t bgr) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, ColorFromBgr(bgr));
  widget.setPalette(palette);
}

void SetBackColor(QWidget& widget, std::uint32_t bgr) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Window, ColorFromBgr(bgr));
  widget.setPalette(palette);
  // Without this a plain child widget leaves its Window colour unpainted.
  widget.setAutoFillBackground(true);
}

std::uint32_t ForeColor(const QWidget& widget) { return BgrFromColor(widget.palette().color(QPalette::WindowText)); }

std::uint32_t BackColor(const QWidget& widget) { return BgrFromColor(widget.palette().color(QPalette::Window)); }

}  // namespace window::qt
