#include "app/mSubMain.h"

#include "helpers/cFunc.h"
#include "platform/start_wait.h"

namespace app {

std::unique_ptr<helpers::cFunc> clsFunc;

bool PrepareSettings(settings::SettingsStore& settings, const rt::Text& programFolder,
                     settings::AccountLookup findAccount) {
  clsFunc = std::make_unique<helpers::cFunc>();
  // A settings file that takes long to read is a start that hangs: a request to end it is not held back then.
  const platform::LongStartStep reading;
  return settings.Load(programFolder, findAccount);
}

}  // namespace app
