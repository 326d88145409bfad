#include "panel/drive_panel.h"

#include <algorithm>
#include <utility>

#include "panel/capacity_text.h"
#include "panel/drive_layout.h"
#include "panel/low_space_warnings.h"
#include "panel/mount_point_fit.h"
#include "panel/setting_list.h"
#include "runtime/number.h"

namespace panel {
namespace {

// The drive list (`Drive`) and the names given to its items (`Name`), padded to the
// same length.
struct DriveNames final {
  std::vector<rt::Text> drives;
  std::vector<rt::Text> names;

  explicit DriveNames(const NameSettings& setting) : drives(SplitList(setting.Drive)), names(SplitList(setting.Name)) {
    const std::size_t count = std::max(drives.size(), names.size());
    drives.resize(count);
    names.resize(count);
  }

  // The name of the first item that is the letter exactly; empty when none is.
  rt::Text NameOf(const rt::Text& letter) const {
    const auto found = std::find(drives.begin(), drives.end(), letter);
    return found == drives.end() ? rt::Text() : names[static_cast<std::size_t>(found - drives.begin())];
  }
};

}  // namespace

DrivePanel::DrivePanel(NameSettings setting, drives::DriveSource& source, SlotView& slots, LowSpaceWarnings* warnings)
    : setting_(setting), source_(source), slots_(slots), warnings_(warnings) {}

const std::vector<drives::Drive>& DrivePanel::Drives() const {
  static const std::vector<drives::Drive> none;
  return drives_ != nullptr ? *drives_ : none;
}

void DrivePanel::S_SetDisk(std::int16_t intForce) {
  drives_ = &source_.Refresh();
  const rt::Text force = rt::NumberText(std::int64_t{intForce});
  // A readable drive's piece: its letter, a NUL (which no letter holds, so two
  // letters never run into one), its free space in whole megabytes and the force.
  // A drive moved, come or gone, or turned readable or unreadable, changes the
  // pieces; an unreadable drive adds none, as it shows no line.
  for (const drives::Drive& drive : *drives_) {
    if (!drive.readable) continue;
    strNewSign += drive.letter;
    strNewSign += u'\0';
    strNewSign += rt::NumberText(rt::RoundHalfEven(drive.freeBytes / 1024 / 1024));
    strNewSign += force;
  }
  if (strOldSign != strNewSign) {
    if (warnings_ != nullptr) warnings_->Update(*drives_);
    LayOut();
  }
  // Swapping keeps both buffers, so a refresh without change allocates nothing.
  std::swap(strOldSign, strNewSign);
  strNewSign.clear();
}

void DrivePanel::S_SetItem() { LayOut(); }

void DrivePanel::LayOut() {
  // The lists are built only for a pass that uses them, which spares the refresh
  // without change their allocations.
  const DriveNames names(setting_);
  std::vector<SlotSize> lines;
  if (drives_ != nullptr) {
    for (const drives::Drive& drive : *drives_) {
      const int slot = static_cast<int>(lines.size());
      if (slot == kSlotCount) break;
      if (!drive.readable) {
        // The slot is written but not placed or shown, and the next drive's line
        // goes into the same slot.
        slots_.SetCaption(slot, F_GetNoMediumCaption(drive.letter));
        continue;
      }
      const rt::Text name = names.NameOf(drive.letter);
      slots_.SetCaption(slot,
                        F_GetDiskCaption(drive.letter, name, setting_.NameCheck, drive.freeBytes, drive.totalBytes));
      // A mount point too long for the screen is shortened; a name given by the user is shown as given.
      if (slots_.Width(slot) > slots_.LineRoom() && !ShowsName(name, setting_.NameCheck)) FitLine(slot, drive);
      if (warnings_ != nullptr) {
        slots_.SetLevel(slot, warnings_->LevelOf(drive.letter));
        slots_.SetTip(slot, warnings_->TipOf(drive.letter));
      }
      lines.push_back({slots_.Width(slot), slots_.Height(slot)});
    }
  }
  layout_ = LayOutLines(lines);
  for (std::size_t slot = 0; slot < layout_.tops.size(); ++slot) {
    slots_.Place(static_cast<int>(slot), layout_.tops[slot], kLineLeft);
    slots_.Show(static_cast<int>(slot));
  }
  slots_.SizeWindow(layout_.windowWidth, layout_.windowHeight);
  slots_.SizeFrame(layout_.frameWidth, layout_.frameHeight);
}

void DrivePanel::FitLine(int slot, const drives::Drive& drive) {
  const auto line = [&](const rt::Text& shown) {
    return F_GetDiskCaption(shown, u"", 0, drive.freeBytes, drive.totalBytes);
  };
  const auto fits = [&](const rt::Text& caption) {
    slots_.SetCaption(slot, caption);
    return slots_.Width(slot) <= slots_.LineRoom();
  };
  slots_.SetCaption(slot, line(FitMountPoint(drive.letter, line, fits)));
}

}  // namespace panel
