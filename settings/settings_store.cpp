#include "settings/settings_store.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/owned_path.h"
#include "platform/user_config.h"
#include "runtime/error.h"
#include "runtime/number.h"
#include "settings/settings_place.h"

namespace {

// A new settings file holds only its section's header line.
void CreateSettingsFile(const SettingsPlace& place) {
  for (const rt::Text& folder : place.folders) {
    if (!platform::PathExists(folder)) platform::CreateFolder(folder);
  }
  platform::CreateTextFile(place.file);
  platform::WriteFileBytes(place.file, platform::ToAnsi(u"[" + rt::Text(kSettingsSection) + u"]\r\n"));
}

// A save the user asked for that failed is told at once, in the message box.
bool SavedOrShown(bool saved) {
  if (!saved) platform::ShowMessage(rt::Description(rt::ErrorKind::PermissionDenied), platform::MessageIcon::Stop);
  return saved;
}

void RequireOwnWay(const rt::Text& file) {
  if (!platform::OwnedSettingsPath(platform::ToAnsi(file))) rt::Raise(rt::ErrorKind::PermissionDenied);
}

std::uint8_t Switch(bool on) { return on ? std::uint8_t{1} : std::uint8_t{0}; }

std::int16_t Flag(bool on) { return on ? std::int16_t{-1} : std::int16_t{0}; }

rt::Text DecimalText(std::uint32_t value) { return rt::NumberText(static_cast<std::int64_t>(value)); }

}  // namespace

bool SettingsStore::Load(const rt::Text& programFolder, AccountLookup findAccount) {
  try {
    rt::Text domain;
    rt::Text account;
    if (!findAccount(domain, account)) {
      platform::ShowMessage(u"ユーザー名が取得できません", platform::MessageIcon::Stop);
    }

    // Nothing is probed, read or written through another account's link or
    // folder: not the program folder's place, nor the place chosen.
    RequireOwnWay(ProgramPlaceFile(programFolder, account));
    const SettingsPlace place = ChooseSettingsPlace(programFolder, account, platform::UserConfigFolder());
    RequireOwnWay(place.file);
    gSetting_.IniPath = place.file;
    if (!platform::NormalFileExists(gSetting_.IniPath)) CreateSettingsFile(place);

    clsIni_.FileName(gSetting_.IniPath);
    clsIni_.Section(rt::Text(kSettingsSection));
    LoadSettings(clsIni_, gSetting_);
    return true;
  } catch (const rt::Error& error) {
    platform::ShowMessage(error.Description(), platform::MessageIcon::Stop);
  } catch (const std::bad_alloc&) {
    platform::ShowMessage(rt::Description(rt::ErrorKind::OutOfMemory), platform::MessageIcon::Stop);
  }
  return false;
}

bool SettingsStore::SwitchFront(bool on) {
  gSetting_.Front = Switch(on);
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"Front"));
}

bool SettingsStore::SwitchNames(bool on) {
  gSetting_.NameCheck = Switch(on);
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"NameCheck"));
}

bool SettingsStore::QuietDrive(const rt::Text& drive) {
  const rt::Text listed = u"," + gSetting_.Quiet + u",";
  if (listed.find(u"," + drive + u",") != rt::Text::npos) return true;
  if (!gSetting_.Quiet.empty()) gSetting_.Quiet += u',';
  gSetting_.Quiet += drive;
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"Quiet"));
}

void SettingsStore::RecordLook(const LookSettings& look) {
  gSetting_.Font = look.font;
  gSetting_.Back = DecimalText(look.back);
  gSetting_.Fore = DecimalText(look.fore);
  gSetting_.Bold = Flag(look.bold);
  gSetting_.Itar = Flag(look.italic);
  gSetting_.Size = rt::ToInteger(look.size);
}

bool SettingsStore::SaveDrives(const DriveSettings& drives) {
  gSetting_.Drive = drives.Drive;
  gSetting_.Name = drives.Name;
  gSetting_.NameCheck = Switch(drives.names);
  gSetting_.LowPercent = drives.lowPercent;
  gSetting_.CriticalPercent = drives.criticalPercent;
  gSetting_.CriticalGB = drives.criticalGB;
  gSetting_.Notify = Switch(drives.notify);
  gSetting_.Quiet = drives.Quiet;
  return SavedOrShown(SaveDriveSettings(clsIni_, gSetting_, kCloseSaveLockWait));
}

bool SettingsStore::SaveAtClose(std::optional<WindowPlace> place) {
  if (SaveWindowSettings(clsIni_, gSetting_, place, kCloseSaveLockWait)) return true;
  // The window is gone by now: the line on stderr is what is left to say it.
  const std::string line = "spacewarden: " + rt::Utf8(rt::Description(rt::ErrorKind::PermissionDenied)) + " " +
                           rt::Utf8(gSetting_.IniPath) + "\n";
  std::fputs(line.c_str(), stderr);
  return false;
}
