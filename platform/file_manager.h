#pragma once
// Showing a folder in the desktop's file manager (Explorer on Windows), with no
// shell reading the path: on Linux xdg-open, else gio open, run with the path
// as its one argument; on Windows the shell's "open" of the folder. The path is
// the system's bytes (UTF-8 on Windows).

#include <string>

namespace platform {

// Starts the file manager on `folder` without waiting for it; false when no
// opener could be started.
bool ShowFolder(const std::string& folder);

}  // namespace platform
