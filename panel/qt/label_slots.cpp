#include "panel/qt/label_slots.h"

#include <QString>
#include <QStringView>

#include <optional>

#include "panel/drive_layout.h"
#include "window/qt/desktop_screens.h"
#include "window/qt/look.h"
#include "window/qt/screen_twips.h"
#include "window/twips.h"

namespace {

int Pixels(float twipsFigure) { return twips::ToPixels(twipsFigure, twips::ScreenTwipsPerPixel()); }

float Twips(int pixels) { return static_cast<float>(twips::FromPixels(pixels, twips::ScreenTwipsPerPixel())); }

}  // namespace

void LabelSlots::SetCaption(int slot, const rt::Text& caption) {
  QLabel& label = Label(slot);
  // A line that shows its caption already is neither set nor drawn again.
  const QStringView text(caption.data(), static_cast<qsizetype>(caption.size()));
  if (label.text() != text) label.setText(text.toString());
  // A label that fits its text (in its font) keeps its size.
  if (label.size() != label.sizeHint()) label.adjustSize();
}

void LabelSlots::Place(int slot, float top, float left) { Label(slot).move(Pixels(left), Pixels(top)); }

void LabelSlots::Show(int slot) { Label(slot).show(); }

void LabelSlots::SetLevel(int slot, panel::SpaceLevel level) {
  switch (level) {
    case panel::SpaceLevel::Low:
      return Label(slot).SetLevelColour(ColorFromBgr(panel::kWarningFore));
    case panel::SpaceLevel::Critical:
      return Label(slot).SetLevelColour(ColorFromBgr(panel::kAlarmFore));
    case panel::SpaceLevel::Normal:
      break;
  }
  Label(slot).SetLevelColour(QColor());
}

void LabelSlots::SetTip(int slot, const rt::Text& tip) {
  const QStringView text(tip.data(), static_cast<qsizetype>(tip.size()));
  if (Label(slot).toolTip() != text) Label(slot).setToolTip(text.toString());
}

float LabelSlots::Width(int slot) const { return Twips(Label(slot).width()); }

float LabelSlots::Height(int slot) const { return Twips(Label(slot).height()); }

// A window that was on its screen stays on it when its lines grow wider or more.
void LabelSlots::SizeWindow(float width, float height) {
  placement::ResizeKeepingInside(window_, Pixels(width), Pixels(height));
}

void LabelSlots::SizeFrame(float width, float height) { frame_.resize(Pixels(width), Pixels(height)); }

float LabelSlots::LineRoom() const {
  const std::optional<placement::Rect> screen = placement::AreaOf(window_);
  if (!screen) return SlotView::LineRoom();
  return Twips(screen->width) - panel::kBesideLines;
}
