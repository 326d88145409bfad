#pragma once
// Moving a file or folder to the user's trash, never deleting it: on Linux the
// freedesktop trash (the home trash for what lies on its file system, else the
// file system's own .Trash/$uid or .Trash-$uid, each with the entry's
// .trashinfo), on Windows the Recycle Bin (a shell operation that can be
// undone). Paths are the system's bytes (UTF-8 on Windows).
// Failures raise rt::Error with the system's reason; the entry then stays
// where it was.

#include <string>

namespace platform {

// Where a trashed entry went: its new path and, on Linux, its .trashinfo file
// (empty on Windows, where the Recycle Bin keeps its own records).
struct TrashedEntry final {
  std::string file;
  std::string info;
};

TrashedEntry MoveToTrash(const std::string& path);

}  // namespace platform
