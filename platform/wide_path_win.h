#pragma once
// Windows paths are UTF-16, as the program's texts are: they cross the system's
// wide ("W") functions unit for unit, so no name is lost on the way.

#include <cwchar>
#include <string>

#include "runtime/text.h"

namespace platform {

inline std::wstring WidePath(const rt::Text& path) { return std::wstring(path.begin(), path.end()); }

inline rt::Text PathText(const wchar_t* path) { return rt::Text(path, path + std::wcslen(path)); }

}  // namespace platform
