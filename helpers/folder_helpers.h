#pragma once
// The helper methods of cFunc for folder scans. Results follow the helper
// class's convention: 0 for success, 9 for failure. The folder path comes
// without a trailing separator; the methods add the platform's own ("\" on
// Windows, "/" on POSIX).

#include <cstdint>
#include <vector>

#include "runtime/text.h"

namespace helpers {

// cFunc's methods that list a folder's files of one extension or pick a picture.
class FolderHelpers {
 public:
  // The names (without folder) of the normal files of impPath whose extension
  // is strType (no dot; letter case ignored), in the file system's order. 0 with
  // outPath holding exactly those names when at least one matched; 9 when none
  // matched (outPath as passed) or the folder could not be read (outPath keeps
  // the names stored before the failure). A missing folder matches nothing.
  std::int16_t F_GetFile(const rt::Text& impPath, std::vector<rt::Text>& outPath, const rt::Text& strType) const;

  // Picks one of the folder's .bmp and .jpg files, each equally likely, and sets
  // outPath to impPath + separator + its name; a folder without pictures (or a
  // missing one) gives impPath + separator. 0 when the scan ran; 9 when the
  // folder could not be read, with outPath unchanged.
  std::int16_t F_GetPicture(const rt::Text& impPath, rt::Text& outPath) const;
};

}  // namespace helpers
