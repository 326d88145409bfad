/*
 * Chooses the settings file's path by probing the file system. The place below the program folder
 * is tried first; the user's settings folder is taken only when that one does not serve and such a
 * folder is known.
 */
#include "settings/settings_place.h"

#include "platform/filesystem.h"
#include "platform/user_config.h"
#include "settings/settings_store.h"

namespace settings {

namespace {

rt::Text Below(const rt::Text& folder, std::u16string_view name) {
  return folder + platform::kPathSeparator + rt::Text(name);
}

SettingsPlace PlaceIn(std::vector<rt::Text> folders) {
  // Uses the last folder, so the list must not be empty and runs outermost first; built before the
  // move below empties it.
  rt::Text file = Below(folders.back(), kSettingsFileName);
  return {std::move(folders), std::move(file)};
}

bool ProgramPlaceServes(const SettingsPlace& place, const rt::Text& programFolder) {
  const rt::Text& accountFolder = place.folders.back();
  // An existing file that cannot be rewritten does not decide the matter: the folder test below
  // still can.
  if (platform::NormalFileExists(place.file) && platform::FileCanBeRewritten(place.file)) return true;
  return platform::FolderTakesNewFiles(platform::PathExists(accountFolder) ? accountFolder : programFolder);
}

}  // namespace

rt::Text ProgramPlaceFile(const rt::Text& programFolder, const rt::Text& account) {
  return PlaceIn({Below(programFolder, account)}).file;
}

SettingsPlace ChooseSettingsPlace(const rt::Text& programFolder, const rt::Text& account,
                                  const rt::Text& userConfigFolder) {
  // An empty account name leaves an empty folder part; the doubled separator
  // reads as one, so the file then lies in the program folder itself.
  SettingsPlace programPlace = PlaceIn({Below(programFolder, account)});
  if (userConfigFolder.empty() || ProgramPlaceServes(programPlace, programFolder)) return programPlace;
  const rt::Text programConfigFolder = Below(userConfigFolder, platform::kUserConfigProgramFolder);
  // Lists each level separately so that missing ones can be created in order, parent before child.
  return PlaceIn({userConfigFolder, programConfigFolder, Below(programConfigFolder, account)});
}

}  // namespace settings
