#include "platform/trash.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <cstdint>
#include <cstdio>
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

namespace {

// The root of the volume holding `path` ("D:\\", or a mounted folder), which
// names that drive's Recycle Bin.
std::wstring VolumeRoot(const std::string& path) {
  const std::wstring wide = WidePath(rt::FromUtf8(path));
  wchar_t root[MAX_PATH + 1] = {};
  if (!::GetVolumePathNameW(wide.c_str(), root, MAX_PATH + 1)) {
    throw rt::Error(rt::ErrorKind::PathNotFound, rt::FromUtf8(path) + u": ドライブがありません");
  }
  return root;
}

[[noreturn]] void FailBin(const std::string& path, HRESULT result) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%08lX", static_cast<unsigned long>(result));
  throw rt::Error(rt::ErrorKind::PathFileAccess,
                  rt::FromUtf8(path) + u": ごみ箱を空にできませんでした (" + rt::FromUtf8(code) + u")");
}

}  // namespace

std::uint64_t TrashedBytes(const std::string& path) {
  const std::wstring root = VolumeRoot(path);
  SHQUERYRBINFO info{};
  info.cbSize = sizeof info;
  const HRESULT result = ::SHQueryRecycleBinW(root.c_str(), &info);
  if (FAILED(result)) {
    throw rt::Error(rt::ErrorKind::PathFileAccess, rt::FromUtf8(path) + u": ごみ箱を調べられませんでした");
  }
  return static_cast<std::uint64_t>(info.i64Size);
}

// The program has asked already: the shell asks nothing, shows no progress and
// plays no sound.
void EmptyTrash(const std::string& path) {
  const std::wstring root = VolumeRoot(path);
  if (TrashedBytes(path) == 0) return;  // the shell reports an empty bin as a failure
  const HRESULT result =
      ::SHEmptyRecycleBinW(nullptr, root.c_str(), SHERB_NOCONFIRMATION | SHERB_NOPROGRESSUI | SHERB_NOSOUND);
  if (FAILED(result)) FailBin(path, result);
}

}  // namespace platform
