#pragma once
// The drives' part of the options dialog: one row per drive the panel lists,
// with its display name and whether it is never warned of, and the switches and
// thresholds of the lines; and how the rows go into the settings' lists
// (`Drive`, `Name`, `Quiet`) so that a file keeps the form it always had.

#include <vector>

#include "drives/drives.h"
#include "runtime/text.h"
#include "settings/settings_store.h"

namespace dialogs {

// One drive as the dialog shows it: the drive as the panel lists it (a mount
// point; on Windows the letter alone), its display name, and "do not warn".
struct DriveRow final {
  rt::Text drive;
  rt::Text name;
  bool quiet = false;
  friend bool operator==(const DriveRow&, const DriveRow&) = default;
};

// The switches and thresholds of the lines, as the dialog's controls hold them.
struct DriveSwitches final {
  bool names = false;  // the lines show the display names
  int lowPercent = 0;
  int criticalPercent = 0;
  int criticalGB = 0;
  bool notify = false;
  friend bool operator==(const DriveSwitches&, const DriveSwitches&) = default;
};

struct DriveSetup final {
  std::vector<DriveRow> rows;
  DriveSwitches switches;
  friend bool operator==(const DriveSetup&, const DriveSetup&) = default;
};

// The thresholds' ranges; a value outside is taken as the nearest end.
inline constexpr int kMostPercent = 100;
inline constexpr int kMostGB = 32767;

// What the dialog starts from: a row per drive of the panel's last refresh, in
// its order, named and marked as the settings give it, and the settings' switches.
DriveSetup SetupFromSettings(const std::vector<drives::Drive>& drives, const settings::typSetting& setting);

// The settings the edited setup gives. The lists keep every item of drives the
// rows do not hold, as they were; a row's drive keeps its place in `Drive` with
// its new name, and a drive not in the list yet is added at its end when it has
// a name. A "," cannot be held by a name in the list and is dropped from it.
settings::DriveSettings SettingsFromSetup(const DriveSetup& setup, const settings::typSetting& setting);

// The drives' settings the record holds now.
settings::DriveSettings CurrentDriveSettings(const settings::typSetting& setting);

}  // namespace dialogs
