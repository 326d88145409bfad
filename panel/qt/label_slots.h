#pragma once
// The main window's 26 drive-line labels, its frame and the window itself as the
// drive panel's layout sees them: captions, places and sizes in twips.

#include <QFrame>
#include <QLabel>
#include <QWidget>

#include <span>

#include "panel/drive_panel.h"

class LabelSlots final : public panel::SlotView {
 public:
  LabelSlots(QWidget& window, QFrame& frame, std::span<QLabel* const> lines)
      : window_(window), frame_(frame), lines_(lines) {}

  // Sets the caption (the labels show plain text: a drive's name is never read
  // as markup) and lets the label fit its size to it.
  void SetCaption(int slot, const rt::Text& caption) override;
  void Place(int slot, float top, float left) override;
  void Show(int slot) override;
  float Width(int slot) const override;
  float Height(int slot) const override;
  void SizeWindow(float width, float height) override;
  void SizeFrame(float width, float height) override;
  // The width of the screen the window is on, less what the window adds beside its lines.
  float LineRoom() const override;

 private:
  QLabel& Label(int slot) const { return *lines_[static_cast<std::size_t>(slot)]; }

  QWidget& window_;
  QFrame& frame_;
  std::span<QLabel* const> lines_;
};
