#include "app/mSubMain.h"

#include "helpers/cFunc.h"
#include "platform/start_wait.h"

std::unique_ptr<cFunc> clsFunc;

bool PrepareSettings(SettingsStore& settings, const rt::Text& programFolder, AccountLookup findAccount) {
  clsFunc = std::make_unique<cFunc>();
  // A settings file that takes long to read is a start that hangs: a request to end it is not held back then.
  const platform::LongStartStep reading;
  return settings.Load(programFolder, findAccount);
}
