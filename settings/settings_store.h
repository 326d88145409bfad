#pragma once
// The program's one settings store: the settings record gSetting and the INI
// object clsIni bound to the account's settings file, with the operations by
// which the program reads and changes its settings. Nothing else writes them.

#include <chrono>
#include <cstdint>
#include <string_view>

#include "ini/cIniFile.h"
#include "runtime/text.h"
#include "settings/settings.h"

namespace settings {

// The settings file's name and its one section.
inline constexpr std::u16string_view kSettingsFileName = u"Volumewarden.ini";
inline constexpr std::u16string_view kSettingsSection = u"Spacewarden";

// How long the close save (and the options dialog's OK) waits for another
// writer of the settings file at most, so that neither is held longer.
inline constexpr std::chrono::milliseconds kCloseSaveLockWait{1000};

// Finds the domain and account name of the account that runs the process.
using AccountLookup = bool (*)(rt::Text& domain, rt::Text& account);

// The drive lines' look as the settings keep it (Font, Bold, Itar, Size, Fore,
// Back), as the options dialog leaves it.
struct LookSettings {
  rt::Text font;
  bool bold = false;
  bool italic = false;
  double size = 0;         // points, recorded as a whole number
  std::uint32_t fore = 0;  // 0x00BBGGRR
  std::uint32_t back = 0;  // 0x00BBGGRR
};

// The drives' setup as the options dialog leaves it: the lists in the file's
// form (items separated by ","), the names switch, the thresholds and
// notifications.
struct DriveSettings {
  rt::Text Drive;
  rt::Text Name;
  bool names = false;
  std::int16_t lowPercent = 0;
  std::int16_t criticalPercent = 0;
  std::int16_t criticalGB = 0;
  bool notify = false;
  rt::Text Quiet;
  friend bool operator==(const DriveSettings&, const DriveSettings&) = default;
};

class SettingsStore final {
 public:
  SettingsStore() = default;
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // Load at start: finds the account's settings file below `programFolder`, or in
  // the user's settings folder when the program folder cannot take it (creating
  // folders and file on first run), binds clsIni to it and reads every
  // key into gSetting. A settings file reached through a link or folder of
  // another account is refused ("書き込みできません。"). False when start-up must
  // end; the reason has been shown in a message box.
  bool Load(const rt::Text& programFolder, AccountLookup findAccount);

  const typSetting& gSetting() const { return gSetting_; }
  const ini::cIniFile& clsIni() const { return clsIni_; }

  // The always-on-top and drive-names switches: the record takes 1 or 0 and the
  // key is written at once. When the file could not be written the message box
  // says so ("書き込みできません。") and the result is false; the record keeps the
  // switch all the same.
  bool SwitchFront(bool on);
  bool SwitchNames(bool on);

  // A drive no longer warned of: `drive` (as written in `Drive`) joins `Quiet`,
  // which is written at once; shown and false as for the switches when the file
  // could not take it. A drive listed already is left as it is.
  bool QuietDrive(const rt::Text& drive);

  // Records the look the options dialog applied; the file receives it at close.
  void RecordLook(const LookSettings& look);

  // The options dialog's OK for the drives: the record takes the setup and the
  // file gets its eight keys at once, in one rewrite. When the file could not
  // be written the message box says so ("書き込みできません。") and the result is
  // false; the record keeps the setup all the same.
  bool SaveDrives(const DriveSettings& drives);

  // The close sequence's save: the window's live position in twips (none: the
  // stored one stays), then font, colours and style from the record, in one
  // rewrite of the file, waiting for another writer kCloseSaveLockWait at most. When nothing was saved a line on
  // stderr names the settings file, and the result is false: the program then
  // ends with a status other than 0.
  bool SaveAtClose(std::optional<WindowPlace> place);

 private:
  typSetting gSetting_;
  ini::cIniFile clsIni_;
  // What the load read: the close leaves alone what has not changed since.
  SettingsAsRead asRead_;
};

}  // namespace settings
