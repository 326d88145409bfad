#pragma once
// The leaf name of a settings file's channel, the same on every platform: the
// socket's file name on POSIX, the event's name after Local\ on Windows.

#include <string>
#include <string_view>

namespace platform {

// "spacewarden-" and 16 hexadecimal digits that stand for the settings file's
// canonical path, given as the platform's bytes for it.
std::string InstanceChannelName(std::string_view canonicalPath);

}  // namespace platform
