#pragma once
// The program-wide objects and the steps of start-up that need no window: the
// account name, the per-account settings file (created on first run) and the
// settings record.

#include <memory>

#include "app/mToken.h"
#include "app/settings.h"
#include "runtime/text.h"

class cFunc;
class cIniFile;

// Created by start-up and kept until the process ends.
extern typSetting gSetting;
extern std::unique_ptr<cIniFile> clsIni;
extern std::unique_ptr<cFunc> clsFunc;

// The settings file's name and its one section.
inline constexpr std::u16string_view kSettingsFileName = u"Volumewarden.ini";
inline constexpr std::u16string_view kSettingsSection = u"Spacewarden";

// Finds the domain and account name of the account that runs the process.
using AccountLookup = bool (*)(rt::Text& domain, rt::Text& account);

// Creates the program's objects, finds the account's settings file below
// `programFolder`, or in the user's settings folder when the program folder
// cannot take it (creating folders and file on first run), and loads gSetting.
// Returns false when start-up must end; the reason has been shown in a message box.
bool PrepareSettings(const rt::Text& programFolder, AccountLookup findAccount = F_GetTokenUser);
