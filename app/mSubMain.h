#pragma once
// The program-wide helper object and the step of start-up that needs no window:
// the helper object is created and the settings store loads the account's
// settings file (created on first run).

#include <memory>

#include "app/mToken.h"
#include "runtime/text.h"
#include "settings/settings_store.h"

namespace helpers {
class cFunc;
}

namespace app {

// Created by start-up and kept until the process ends.
extern std::unique_ptr<helpers::cFunc> clsFunc;

// Creates the helper object and loads `settings` from the account's settings
// file below `programFolder`. Returns false when start-up must end; the reason
// has been shown in a message box.
bool PrepareSettings(settings::SettingsStore& settings, const rt::Text& programFolder,
                     settings::AccountLookup findAccount = F_GetTokenUser);

}  // namespace app
