/*
 * Carries out the panel layout's requests on the real widgets, turning twips into pixels on the
 * way in and pixels into twips on the way out. The scale is asked for at each conversion, so none
 * is kept here. Slot numbers index the lines directly and must lie within them.
 */
#include "panel/qt/label_slots.h"

#include <QStringView>

#include <optional>

#include "panel/drive_layout.h"
#include "window/qt/desktop_screens.h"
#include "window/qt/look.h"
#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace panel::qt {

namespace {

int Pixels(float twipsFigure) { return window::twips::ToPixels(twipsFigure, window::qt::ScreenTwipsPerPixel()); }

float Twips(int pixels) {
  return static_cast<float>(window::twips::FromPixels(pixels, window::qt::ScreenTwipsPerPixel()));
}

}  // namespace

void LabelSlots::SetCaption(int slot, const rt::Text& caption) {
  DriveLine& line = Line(slot);
  line.SetCaption(QStringView(caption.data(), static_cast<qsizetype>(caption.size())));
  // A line whose caption keeps its width keeps its size.
  if (line.size() != line.sizeHint()) line.adjustSize();
}

// The layout gives top before left; move takes x first.
void LabelSlots::Place(int slot, float top, float left) { Line(slot).move(Pixels(left), Pixels(top)); }

void LabelSlots::Show(int slot) { Line(slot).show(); }

void LabelSlots::SetLevel(int slot, warnings::SpaceLevel level) { Line(slot).SetLevel(level); }

void LabelSlots::SetTip(int slot, const rt::Text& tip) {
  const QStringView text(tip.data(), static_cast<qsizetype>(tip.size()));
  // An unchanged tip is not set again, so the widget gets no needless tool tip change.
  if (Line(slot).toolTip() != text) Line(slot).setToolTip(text.toString());
}

// Measured from the widget's whole pixels: at 15 twips per pixel, 100 pixels give 1500.
float LabelSlots::Width(int slot) const { return Twips(Line(slot).width()); }

float LabelSlots::Height(int slot) const { return Twips(Line(slot).height()); }

// A window that was on its screen stays on it when its lines grow wider or more.
void LabelSlots::SizeWindow(float width, float height) {
  // The resize may also shift the window; comparing positions tells the owner only of a real move,
  // so that it can record the new place.
  const QPoint before = window_.pos();
  window::qt::ResizeKeepingInside(window_, Pixels(width), Pixels(height));
  if (window_.pos() != before && movedInside_) movedInside_();
}

void LabelSlots::SizeFrame(float width, float height) { frame_.resize(Pixels(width), Pixels(height)); }

float LabelSlots::LineRoom() const {
  const std::optional<window::placement::Rect> screen = window::qt::AreaOf(window_);
  // With no screen found for the window, the base class's figure stands in.
  if (!screen) return SlotView::LineRoom();
  return Twips(screen->width) - panel::kBesideLines;
}

}  // namespace panel::qt
