#pragma once
// Owns a Windows kernel handle and closes it with its owner. For the Windows
// side of the platform stand-ins only.

#include <windows.h>

#include <memory>

namespace platform {

struct HandleCloser {
  void operator()(HANDLE handle) const noexcept { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

}  // namespace platform
