#include "platform/user_config.h"

// <knownfolders.h> and <shlobj.h> need the Windows headers before them.
#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <cwchar>

namespace platform {

const std::u16string_view kUserConfigProgramFolder = u"Spacewarden";

rt::Text UserConfigFolder() {
  PWSTR path = nullptr;
  rt::Text folder;
  if (::SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_DEFAULT, nullptr, &path) == S_OK) {
    folder.assign(path, path + std::wcslen(path));
  }
  // The folder's text is the caller's to free, whether or not the call succeeded.
  ::CoTaskMemFree(path);
  return folder;
}

}  // namespace platform
