#pragma once
// The leaf name of a settings file's channel, the same on every platform: the
// socket's file name on POSIX, the event's name after Local\ on Windows.

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace platform {

// "spacewarden-" and 16 hexadecimal digits that stand for the settings file's
// canonical path: links resolved on POSIX, the full path upper-cased on
// Windows, so the same file reached another way is the same channel.
std::string InstanceChannelName(const rt::Text& settingsPath);

// The same from the platform's bytes for the canonical path.
std::string InstanceChannelNameOf(std::string_view canonicalPath);

}  // namespace platform
