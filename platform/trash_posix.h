#pragma once
// The freedesktop trash's parts, for the POSIX side of platform/trash.h and its
// tests: which trash takes an entry, and the move into a given trash.

#include <string>
#include <vector>

#include "platform/trash.h"
#include "runtime/date.h"

namespace platform::trash {

// The home trash: $XDG_DATA_HOME/Trash, ~/.local/share/Trash without it.
std::string HomeTrash();

// The trash of the file system whose top folder is `top`, for the user `uid`:
// `top`/.Trash/`uid` when `top`/.Trash is a sticky folder and no link (made when
// missing), else `top`/.Trash-`uid` (made, private to the user, when missing).
std::string TopTrash(const std::string& top, unsigned uid);

// The user's trash folders that exist for the drive holding `path` (never made
// here): the home trash when it lies on that file system, else the drive's
// .Trash/$uid (in a sticky .Trash) and .Trash-$uid, each a real folder of the
// user's, no link.
std::vector<std::string> TrashesOf(const std::string& path, unsigned uid);

// The top folder of the file system holding `path` (its mount point).
std::string TopFolderOf(const std::string& path);

// Moves `path` (absolute) into `trash` (files/ and info/ made when missing): the
// .trashinfo is written first under a free name, with `recordedPath` as its
// Path (absolute for the home trash, relative to the top folder otherwise) and
// `when` as its DeletionDate, then the entry is renamed into files/. A rename
// that fails takes the .trashinfo back.
TrashedEntry MoveInto(const std::string& path, const std::string& trash, const std::string& recordedPath,
                      const rt::Date& when);

// The path as a .trashinfo's Path holds it: every byte but the unreserved ones
// and "/" percent-encoded.
std::string EncodedPath(const std::string& path);

}  // namespace platform::trash
