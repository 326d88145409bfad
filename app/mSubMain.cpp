/*
 * Replaces the global helper before loading, so it exists even when loading fails.
 */
#include "app/mSubMain.h"

#include "helpers/cFunc.h"

std::unique_ptr<cFunc> clsFunc;

bool PrepareSettings(SettingsStore& settings, const rt::Text& programFolder, AccountLookup findAccount) {
  clsFunc = std::make_unique<cFunc>();
  return settings.Load(programFolder, findAccount);
}
