#pragma once
// Where the account's settings file lives. Below the program's own folder when
// that place can take it, as for a program kept on a USB stick, in the user's
// home or in its build tree; otherwise in the user's own settings folder, as for
// a program installed into a folder only the administrator may write.

#include <vector>

#include "runtime/text.h"

namespace settings {

struct SettingsPlace final {
  std::vector<rt::Text> folders;  // the folders that hold the file, outermost first
  rt::Text file;                  // full path of the settings file
};

// The settings file's path below the program folder: <programFolder>/<account>/
// Volumewarden.ini.
rt::Text ProgramPlaceFile(const rt::Text& programFolder, const rt::Text& account);

// The program folder's place serves when its settings file exists and can be
// rewritten, or when the folder the file would be created in takes new files
// (the account's folder, or the program folder while that does not exist yet).
// Otherwise the place is <userConfigFolder>/<program's folder>/<account>; with
// no user settings folder known the program folder's place stays.
SettingsPlace ChooseSettingsPlace(const rt::Text& programFolder, const rt::Text& account,
                                  const rt::Text& userConfigFolder);

}  // namespace settings
