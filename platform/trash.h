#pragma once
// Moving a file or folder to the user's trash, never deleting it: on Linux the
// freedesktop trash (the home trash for what lies on its file system, else the
// file system's own .Trash/$uid or .Trash-$uid, each with the entry's
// .trashinfo), on Windows the Recycle Bin (a shell operation that can be
// undone). Paths are the system's bytes (UTF-8 on Windows).
// Failures raise rt::Error with the system's reason; the entry then stays
// where it was.

#include <cstdint>
#include <string>

namespace platform {

// Where a trashed entry went: its new path and, on Linux, its .trashinfo file
// (empty on Windows, where the Recycle Bin keeps its own records).
struct TrashedEntry final {
  std::string file;
  std::string info;
};

TrashedEntry MoveToTrash(const std::string& path);

// How many bytes the user's trash on the drive holding `path` keeps: on Linux
// the entries under files/ of the home trash (for the home's file system) or of
// the drive's own .Trash/$uid and .Trash-$uid, a link counted as itself and
// never followed; on Windows the drive's Recycle Bin. 0 when the drive has no
// trash of the user's. This walks the whole trash: never on the window thread.
std::uint64_t TrashedBytes(const std::string& path);

// Deletes for good what that trash keeps: each entry of files/ (a link removed
// as a link, nothing outside the trash touched) with its info/ record, and the
// trash's directorysizes cache. Whatever cannot be deleted stays, and rt::Error
// names the first such entry with the system's reason.
void EmptyTrash(const std::string& path);

}  // namespace platform
