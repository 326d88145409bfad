/*
 * Widens a UTF-8 folder path and has the shell open it.
 */
#include "platform/file_manager.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/wide_path_win.h"

namespace platform {

bool ShowFolder(const std::string& folder) {
  const std::wstring path = WidePath(rt::FromUtf8(folder));
  const auto result =
      reinterpret_cast<INT_PTR>(::ShellExecuteW(nullptr, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  // ShellExecuteW returns a value above 32 on success; 2, file not found, gives false.
  return result > 32;
}

}  // namespace platform
