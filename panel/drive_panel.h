#pragma once
// The drive panel's refresh and relayout: once a second the readable drives, each
// with its letter and its free space in whole megabytes, are compared with the
// previous refresh, and only a change writes the lines into the label slots and
// sizes window and frame to them.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "drives/drives.h"
#include "panel/drive_layout.h"
#include "panel/panel_design.h"
#include "runtime/text.h"
#include "warnings/space_level.h"

namespace panel {

// The label slots, the window and the frame as the layout uses them; all figures
// in twips. A slot sizes itself to its caption.
class SlotView {
 public:
  virtual ~SlotView() = default;

  virtual void SetCaption(int slot, const rt::Text& caption) = 0;
  virtual void Place(int slot, float top, float left) = 0;
  virtual void Show(int slot) = 0;
  virtual float Width(int slot) const = 0;
  virtual float Height(int slot) const = 0;
  // The line's text colour for its level of low space: the look's for a
  // normal line, the warning colour for a low one, the alarm colour for a
  // critical one.
  virtual void SetLevel(int slot, warnings::SpaceLevel level) = 0;
  // The line's tip (empty: none).
  virtual void SetTip(int slot, const rt::Text& tip) = 0;
  virtual void SizeWindow(float width, float height) = 0;
  virtual void SizeFrame(float width, float height) = 0;
  // The widest a line may be so that the window stays no wider than the screen
  // it is on; without a screen to measure, any width.
  virtual float LineRoom() const { return std::numeric_limits<float>::infinity(); }
};

// The settings the drive lines read, live at every layout: the drive list
// (`Drive`), the names given to its items (`Name`) and the names switch
// (`NameCheck`, 1: names on).
struct NameSettings {
  const rt::Text& Drive;
  const rt::Text& Name;
  const std::uint8_t& NameCheck;
};

// The refresh (`S_SetDisk`) and relayout (`S_SetItem`) of the main window's drive
// lines, over the drive source and the slots it is given, reading the drive list,
// the names and the names switch from the settings.
class LowSpaceWarnings;

class DrivePanel final {
 public:
  // With `warnings`, a refresh with a change also updates the drives' levels,
  // and each line shows its level and its tip.
  DrivePanel(NameSettings setting, drives::DriveSource& source, SlotView& slots, LowSpaceWarnings* warnings = nullptr);

  // Takes the drives' latest figures and lays out when the signature of the
  // readable drives and their free space differs from the last refresh's.
  // `intForce` is part of every piece of the signature, so a call with another
  // value than the previous call always lays out.
  void S_SetDisk(std::int16_t intForce);

  // Lays out the drives of the last refresh again, for new fonts; the signature
  // stays as the last refresh left it.
  void S_SetItem();

  // The drives of the last refresh, in the order they are shown; none before it.
  const std::vector<drives::Drive>& Drives() const;

  // The shown line whose row holds the height `y` inside the frame (the gap
  // below a line is part of its row); none outside the rows.
  std::optional<std::size_t> LineAt(float y) const { return panel::LineAt(layout_, y); }

 private:
  void LayOut();
  // Writes the letter-form line of `drive` into `slot` with its mount point
  // shortened until the line fits the room.
  void FitLine(int slot, const drives::Drive& drive);

  NameSettings setting_;
  drives::DriveSource& source_;
  SlotView& slots_;
  LowSpaceWarnings* warnings_;
  // The drives of the last refresh (none before the first), as the relayout reuses them.
  const std::vector<drives::Drive>* drives_ = nullptr;
  PanelLayout layout_;  // the last layout
  rt::Text strOldSign;
  rt::Text strNewSign;
};

}  // namespace panel
