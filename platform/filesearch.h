#pragma once
// File search by name pattern in one folder: the normal files whose names match
// a wildcard pattern, one by one, without their folder, in the file system's
// own order. Folders, hidden files and system files are not found (on POSIX a
// name beginning with "." is hidden; there are no system files).

#include <memory>
#include <string_view>

#include "runtime/text.h"

namespace platform {

// True when the pattern names files of one folder only: it holds no path
// separator ("/" or "\") and no drive or stream colon, so a search with it can
// never reach another folder. Dots are plain characters of a name ("a..b.txt");
// the folder's own "." and ".." entries are folders, which a search never lists.
bool IsNamePattern(std::u16string_view pattern);

// One search. Wildcards are the Windows ones, "*" any run of characters and "?"
// one character, with letter case ignored; on POSIX the folder's names are
// matched by these rules here (ASCII letters compare without case, other
// characters exactly), on Windows the system matches them.
class FileSearch final {
 public:
  // Starts the search. A pattern that is not a name pattern, and a folder that
  // does not exist, yield no names. A folder that cannot be read, or a drive
  // that does not exist, raises rt::Error.
  FileSearch(const rt::Text& folder, const rt::Text& namePattern);
  ~FileSearch();
  FileSearch(const FileSearch&) = delete;
  FileSearch& operator=(const FileSearch&) = delete;

  // The next matching name, or the empty text when there are no more. Raises
  // rt::Error when reading the folder fails part way.
  rt::Text Next();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
