#pragma once
// Reading and replacing a settings file for the POSIX private-profile
// functions: the whole file in, the whole file out as one step.

#include <string>
#include <string_view>

namespace platform {

enum class FileLoad { Read, Missing, Failed };

struct FileContent final {
  FileLoad load = FileLoad::Failed;
  std::string bytes;
};

// The bytes of a regular file. A missing file (or folder) is Missing; anything
// that cannot be read, or is no regular file, is Failed.
FileContent ReadWholeFile(const std::string& path);

// The path to read and replace: the file a symbolic link points to, so that a
// write replaces that file and not the link.
std::string TargetPath(std::string_view fileName);

// Replaces the file's contents as one step: the new bytes go to a temporary file
// beside it, which is flushed to disk and renamed over the old file. Until the
// rename the old file is untouched; after it the new one is complete. A file
// the user made read-only is refused.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace platform
