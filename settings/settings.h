#pragma once
// typSetting: the one settings record of the program, with the table of its keys
// in the settings file and the rules by which they are read and written. The
// settings store (settings/settings_store.h) holds the record and is the one
// caller of these rules.

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/text.h"

namespace ini {
class cIniFile;
}

namespace settings {

struct typSetting {
  rt::Text IniPath;            // full path of the settings file; no key
  rt::Text Top;                // window's top edge in twips as text; empty: none stored
  rt::Text Left;               // window's left edge in twips as text; empty: none stored
  std::uint8_t Front = 0;      // 1: the window stays above all others
  rt::Text Drive;              // drive letters (mount points) separated by ","
  rt::Text Name;               // display names, one per entry of Drive
  std::uint8_t NameCheck = 0;  // 1: drive lines show the display names
  rt::Text Font;               // font name of the drive lines; empty: none stored
  rt::Text Back;               // background colour, decimal text of 0x00BBGGRR
  rt::Text Fore;               // text colour, same form
  std::int16_t Size = 0;       // font size in whole points; 0: none stored
  std::int16_t Bold = 0;       // -1: bold
  std::int16_t Itar = 0;       // -1: italic
  // The low-space warnings; a file without these keys warns with the defaults.
  std::int16_t LowPercent = 10;      // a drive is low at most this % of its size free
  std::int16_t CriticalPercent = 5;  // critical at most this % free ...
  std::int16_t CriticalGB = 2;       // ... and at most this many GB free
  std::uint8_t Notify = 1;           // 1: a drive turning critical sends a notification
  rt::Text Quiet;                    // drives never warned of, separated by "," as in Drive
};

// One key of the settings file and the field of the record it fills. The field's
// type is the read rule: text is trimmed, numbers must fit 8-bit unsigned or
// 16-bit signed. A number key missing from the file reads as `absent`.
struct SettingKey {
  std::u16string_view name;
  std::variant<rt::Text typSetting::*, std::uint8_t typSetting::*, std::int16_t typSetting::*> field;
  std::int16_t absent = 0;
};

// Every key, in the order start-up reads them: the window's twelve, then the
// low-space warnings'.
extern const std::array<SettingKey, 17> kSettingKeys;

// Reads every key of the bound settings file into the record. A number outside
// its field's type raises an overflow.
void LoadSettings(ini::cIniFile& ini, typSetting& setting);

// The record as the load read it, and the keys the file held then. A save that
// is no answer to the user writes a key only where the record differs from it or
// the file lacked the key: a value the user did not change keeps the very bytes
// it was read with (a font name in bytes this locale cannot decode, say).
struct SettingsAsRead {
  typSetting setting;
  std::vector<std::u16string_view> present;
};

// The keys of kSettingKeys that the bound settings file holds.
std::vector<std::u16string_view> KeysInFile(ini::cIniFile& ini);

// Writes one key with the field's value as the file keeps it (numbers in
// decimal); true when the file holds it.
bool SaveSetting(ini::cIniFile& ini, const typSetting& setting, std::u16string_view key);

// The main window's position in twips.
struct WindowPlace final {
  float top;
  float left;
};

// What the main window's close sequence saves: its live position in twips (none
// where the position is not the window's to save: the stored one stays), then
// font, colours and style from the record, each only where it differs from
// `asRead` (see there; an edge that reads as the same number is no change) or
// the file no longer holds it, all in one rewrite of the file (the old keys or
// the new ones, never a mix), waiting for another writer at most `lockWait`.
// True when the file holds them.
bool SaveWindowSettings(ini::cIniFile& ini, const typSetting& setting, const SettingsAsRead& asRead,
                        std::optional<WindowPlace> place, std::chrono::milliseconds lockWait);

// What the options dialog sets for the drives: the drive list and its names,
// the names switch, the warning thresholds, notifications and the quiet drives,
// from the record, all in one rewrite of the file. True when the file holds them.
bool SaveDriveSettings(ini::cIniFile& ini, const typSetting& setting, std::chrono::milliseconds lockWait);

}  // namespace settings
