#pragma once
// The main window's 26 drive lines, its frame and the window itself as the
// drive panel's layout sees them: captions, places and sizes in twips.

#include <QFrame>
#include <QWidget>

#include <functional>
#include <span>

#include "panel/drive_panel.h"
#include "panel/qt/drive_line.h"

namespace panel::qt {

class LabelSlots final : public panel::SlotView {
 public:
  LabelSlots(QWidget& window, QFrame& frame, std::span<DriveLine* const> lines)
      : window_(window), frame_(frame), lines_(lines) {}

  // Sets the caption (a drive's name is never read as markup) and fits the
  // line's size to it when that changed.
  void SetCaption(int slot, const rt::Text& caption) override;
  void Place(int slot, float top, float left) override;
  void Show(int slot) override;
  float Width(int slot) const override;
  float Height(int slot) const override;
  // A low or critical line is drawn in the warning or alarm colour, a normal
  // one in the look's text colour.
  void SetLevel(int slot, warnings::SpaceLevel level) override;
  void SetTip(int slot, const rt::Text& tip) override;
  void SizeWindow(float width, float height) override;
  void SizeFrame(float width, float height) override;
  // The width of the screen the window is on, less what the window adds beside its lines.
  float LineRoom() const override;

  // Called when SizeWindow has moved the window back inside its screen.
  void OnMovedInside(std::function<void()> moved) { movedInside_ = std::move(moved); }

 private:
  DriveLine& Line(int slot) const { return *lines_[static_cast<std::size_t>(slot)]; }

  QWidget& window_;
  QFrame& frame_;
  std::span<DriveLine* const> lines_;
  std::function<void()> movedInside_;
};

}  // namespace panel::qt
