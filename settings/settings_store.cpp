#include "settings/settings_store.h"

#include <cstdio>
#include <new>
#include <string>

#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/owned_path.h"
#include "platform/user_config.h"
#include "profile/profile.h"
#include "runtime/error.h"
#include "runtime/number.h"
#include "settings/settings_place.h"

namespace settings {

namespace {

// A line on stderr naming the settings file and, when known, why: beside the
// message box's words, or in their place when no box is shown.
void Say(const rt::Text& file, const std::string& reason,
         const rt::Text& words = rt::Description(rt::ErrorKind::PermissionDenied)) {
  std::string line = "spacewarden: " + rt::Utf8(words) + " " + rt::Utf8(file);
  if (!reason.empty()) line += ": " + reason;
  std::fputs((line + "\n").c_str(), stderr);
}

// A new settings file holds only its section's header line. One that cannot be
// made is named on stderr before its error ends the start.
void CreateSettingsFile(const SettingsPlace& place) {
  try {
    for (const rt::Text& folder : place.folders) {
      if (!platform::PathExists(folder)) platform::CreateFolder(folder);
    }
    platform::CreateTextFile(place.file);
    platform::WriteFileBytes(place.file, platform::ToAnsi(u"[" + rt::Text(kSettingsSection) + u"]\r\n"));
  } catch (const rt::Error& error) {
    Say(place.file, "it or a folder on its way cannot be made", error.Description());
    throw;
  }
}

// A save the user asked for that failed is told at once, in the message box,
// and with the file and the reason on stderr.
bool SavedOrShown(bool saved, const rt::Text& file) {
  if (saved) return true;
  Say(file, profile::ProfileWriteFailure());
  platform::ShowMessage(rt::Description(rt::ErrorKind::PermissionDenied), platform::MessageIcon::Stop);
  return false;
}

void RequireOwnWay(const rt::Text& file) {
  if (platform::OwnedSettingsPath(platform::ToAnsi(file))) return;
  Say(file, "the way to it is not the user's own (a link or folder of another account)");
  rt::Raise(rt::ErrorKind::PermissionDenied);
}

std::uint8_t Switch(bool on) { return on ? std::uint8_t{1} : std::uint8_t{0}; }

// The record marks bold and italic with -1, unlike the 1 that Switch gives for Front, NameCheck
// and Notify.
std::int16_t Flag(bool on) { return on ? std::int16_t{-1} : std::int16_t{0}; }

// Widening from unsigned keeps the value from turning negative: 0x00FF0000 becomes "16711680".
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

    // A file that is not read, or whose owner no save can keep, is said now,
    // not first when the close fails.
    if (const std::string problem = profile::ProfileFileProblem(platform::ToAnsi(gSetting_.IniPath));
        !problem.empty()) {
      Say(gSetting_.IniPath, problem);
    }
    clsIni_.FileName(gSetting_.IniPath);
    clsIni_.Section(rt::Text(kSettingsSection));
    LoadSettings(clsIni_, gSetting_);
    asRead_ = SettingsAsRead{gSetting_, KeysInFile(clsIni_)};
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
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"Front"), gSetting_.IniPath);
}

bool SettingsStore::SwitchNames(bool on) {
  gSetting_.NameCheck = Switch(on);
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"NameCheck"), gSetting_.IniPath);
}

bool SettingsStore::QuietDrive(const rt::Text& drive) {
  const rt::Text listed = u"," + gSetting_.Quiet + u",";
  if (listed.find(u"," + drive + u",") != rt::Text::npos) return true;
  if (!gSetting_.Quiet.empty()) gSetting_.Quiet += u',';
  gSetting_.Quiet += drive;
  return SavedOrShown(SaveSetting(clsIni_, gSetting_, u"Quiet"), gSetting_.IniPath);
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
  return SavedOrShown(SaveDriveSettings(clsIni_, gSetting_, kCloseSaveLockWait), gSetting_.IniPath);
}

bool SettingsStore::SaveAtClose(std::optional<WindowPlace> place) {
  if (SaveWindowSettings(clsIni_, gSetting_, asRead_, place, kCloseSaveLockWait)) return true;
  // The window is gone by now: the line on stderr is what is left to say it.
  Say(gSetting_.IniPath, profile::ProfileWriteFailure());
  return false;
}

}  // namespace settings
