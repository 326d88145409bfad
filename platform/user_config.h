#pragma once
// The folder where the platform keeps each user's own program settings: the
// settings file's place when the program's own folder cannot take it.

#include <string_view>

#include "runtime/text.h"

namespace platform {

// The user's settings folder, without a trailing separator: $XDG_CONFIG_HOME
// (~/.config when unset or not absolute) on POSIX, %LOCALAPPDATA% on Windows.
// It may not exist yet; empty when the platform names none.
rt::Text UserConfigFolder();

// The name of the program's own folder inside it.
extern const std::u16string_view kUserConfigProgramFolder;

}  // namespace platform
