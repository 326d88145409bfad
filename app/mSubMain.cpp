#include "app/mSubMain.h"

#include "helpers/cFunc.h"
#include "ini/cIniFile.h"
#include "platform/codepage.h"
#include "platform/filesystem.h"
#include "platform/messagebox.h"
#include "runtime/error.h"

typSetting gSetting;
std::unique_ptr<cIniFile> clsIni;
std::unique_ptr<cFunc> clsFunc;

namespace {

// A new settings file holds only its section's header line.
void CreateSettingsFile(const rt::Text& folder, const rt::Text& file) {
  if (!platform::PathExists(folder)) platform::CreateFolder(folder);
  platform::CreateTextFile(file);
  platform::WriteFileBytes(file, platform::ToAnsi(u"[" + rt::Text(kSettingsSection) + u"]\r\n"));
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

    // An empty account name leaves an empty folder part; the doubled separator
    // reads as one, so the file then lies in the program folder itself.
    const rt::Text accountFolder = programFolder + platform::kPathSeparator + account;
    gSetting.IniPath = accountFolder + platform::kPathSeparator + rt::Text(kSettingsFileName);
    if (!platform::NormalFileExists(gSetting.IniPath)) CreateSettingsFile(accountFolder, gSetting.IniPath);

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
