#include "platform/trash.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/wide_path_win.h"
#include "runtime/error.h"

namespace platform {

// The shell's file operation with undo puts the entry in the Recycle Bin; it
// asks nothing (the program has asked already) and shows no progress of its
// own, except where the entry cannot be recycled (a drive without a Recycle
// Bin, an entry too big for it): there the shell warns before it would delete
// for good, and the user may say no.
TrashedEntry MoveToTrash(const std::string& path) {
  // The operation takes a list of names, each ended by a null, the list by a second.
  std::wstring from = WidePath(rt::FromUtf8(path));
  from.push_back(L'\0');
  SHFILEOPSTRUCTW operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_WANTNUKEWARNING | FOF_NOERRORUI | FOF_SILENT;
  const int result = ::SHFileOperationW(&operation);
  if (result != 0 || operation.fAnyOperationsAborted) {
    throw rt::Error(rt::ErrorKind::PathFileAccess, rt::FromUtf8(path) + u": ごみ箱へ移動できませんでした (" +
                                                       rt::FromUtf8(std::to_string(result)) + u")");
  }
  return {path, {}};
}

}  // namespace platform
