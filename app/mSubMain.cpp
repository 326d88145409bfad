#include "app/mSubMain.h"

#include "helpers/cFunc.h"

namespace app {

std::unique_ptr<helpers::cFunc> clsFunc;

bool PrepareSettings(settings::SettingsStore& settings, const rt::Text& programFolder, settings::AccountLookup findAccount) {
  clsFunc = std::make_unique<helpers::cFunc>();
  return settings.Load(programFolder, findAccount);
}

}  // namespace app
