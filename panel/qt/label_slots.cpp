#include "panel/qt/label_slots.h"

#include <QLabel>
#include <QString>
#include <QStringView>

#include <optional>

#include "panel/drive_layout.h"
#include "panel/qt/frmMain.h"
#include "window/qt/desktop_screens.h"
#include "window/twips.h"

namespace {

int Pixels(float twipsFigure, const frmMain& window) { return twips::ToPixels(twipsFigure, window.TwipsPerPixel()); }

float Twips(int pixels, const frmMain& window) {
  return static_cast<float>(twips::FromPixels(pixels, window.TwipsPerPixel()));
}

QLabel& Label(const frmMain& window, int slot) { return *window.lbl.at(static_cast<std::size_t>(slot)); }

}  // namespace

void LabelSlots::SetCaption(int slot, const rt::Text& caption) {
  QLabel& label = Label(window_, slot);
  // A line that shows its caption already is neither set nor drawn again.
  const QStringView text(caption.data(), static_cast<qsizetype>(caption.size()));
  if (label.text() != text) label.setText(text.toString());
  // A label that fits its text (in its font) keeps its size.
  if (label.size() != label.sizeHint()) label.adjustSize();
}

void LabelSlots::Place(int slot, float top, float left) {
  Label(window_, slot).move(Pixels(left, window_), Pixels(top, window_));
}

void LabelSlots::Show(int slot) { Label(window_, slot).show(); }

float LabelSlots::Width(int slot) const { return Twips(Label(window_, slot).width(), window_); }

float LabelSlots::Height(int slot) const { return Twips(Label(window_, slot).height(), window_); }

// A window that was on its screen stays on it when its lines grow wider or more.
void LabelSlots::SizeWindow(float width, float height) {
  placement::ResizeKeepingInside(window_, Pixels(width, window_), Pixels(height, window_));
}

void LabelSlots::SizeFrame(float width, float height) {
  window_.frm->resize(Pixels(width, window_), Pixels(height, window_));
}

float LabelSlots::LineRoom() const {
  const std::optional<placement::Rect> screen = placement::ScreenOf(window_);
  if (!screen) return SlotView::LineRoom();
  return Twips(screen->width, window_) - panel::kBesideLines;
}
