#include "app/mSubMain.h"

#include "app/settings_place.h"
#include "helpers/cFunc.h"
#include "ini/cIniFile.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "platform/user_config.h"
#include "runtime/error.h"

typSetting gSetting;
std::unique_ptr<cIniFile> clsIni;
std::unique_ptr<cFunc> clsFunc;

namespace {

// A new settings file holds only its section's header line.
void CreateSettingsFile(const SettingsPlace& place) {
  for (const rt::Text& folder : place.folders) {
    if (!platform::PathExists(folder)) platform::CreateFolder(folder);
  }
  platform::CreateTextFile(place.file);
  platform::WriteFileBytes(place.file, platform::ToAnsi(u"[" + rt::Text(kSettingsSection) + u"]\r\n"));
}

}  // namespace

bool PrepareSettings(const rt::Text& programFolder, AccountLookup findAccount) {
  try {
    clsIni = std::make_unique<cIniFile>();
    clsFunc = std::make_unique<cFunc>();

    rt::Text domain;
    rt::Text account;
    if (!findAccount(domain, account)) {
      platform::ShowMessage(u"ユーザー名が取得できません", platform::MessageIcon::Stop);
    }

    const SettingsPlace place = ChooseSettingsPlace(programFolder, account, platform::UserConfigFolder());
    gSetting.IniPath = place.file;
    if (!platform::NormalFileExists(gSetting.IniPath)) CreateSettingsFile(place);

    clsIni->FileName(gSetting.IniPath);
    clsIni->Section(rt::Text(kSettingsSection));
    LoadSettings(*clsIni, gSetting);
    return true;
  } catch (const rt::Error& error) {
    platform::ShowMessage(error.Description(), platform::MessageIcon::Stop);
  } catch (const std::bad_alloc&) {
    platform::ShowMessage(rt::Description(rt::ErrorKind::OutOfMemory), platform::MessageIcon::Stop);
  }
  return false;
}
