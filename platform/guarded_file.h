#pragma once
// The one way the program reads and writes a file of the user's: the settings
// file (POSIX), the files of the cache folder, and any file added later.
//
// - The file is opened without following a link at its name and without
//   waiting: a named pipe, a device or a folder at the name is refused, as is a
//   link (POSIX: O_NOFOLLOW | O_NONBLOCK, then fstat; Windows:
//   FILE_FLAG_OPEN_REPARSE_POINT, then the handle's type and attributes).
// - Only a regular file of the account running the program is read or
//   replaced (POSIX; on Windows the folders the program uses are the
//   profile's own), and only up to the caller's size bound.
// - A write is a whole replacement (a temporary file in the same folder,
//   flushed to disk, renamed over the name; the name itself, never what a link
//   there points to) or an append that leaves whole lines or nothing (a short
//   write is cut back to the old end).
// - A file that fails any of these is left as it is; the result says why, in
//   words for stderr, and the caller goes on without it.
//
// Callers resolve the way to the file first (platform/owned_path.h on POSIX);
// these functions guard the last step, the file itself.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

#ifdef _WIN32
using FilePath = std::wstring;
#else
using FilePath = std::string;
#endif

// What a guarded read found.
struct GuardedRead final {
  enum class Load { Read, Missing, Refused };
  Load load = Load::Refused;
  std::string bytes;   // the whole file when Read
  std::string reason;  // why it was refused (English, for stderr) when Refused
};

// What a guarded write did: done, or the reason the file was left as it is.
struct GuardedWrite final {
  bool done = false;
  std::string reason;
};

// The whole file, when it is a regular file of the user's of at most `limit`
// bytes. A missing file or folder is Missing.
GuardedRead ReadGuardedFile(const FilePath& path, std::size_t limit);

// Replaces the file by one holding `bytes`: written to `path` + ".new" (made
// afresh, the user's alone), flushed, renamed over `path`. Refused when the name
// holds anything but a regular file of the user's. The temporary file is
// removed again when anything fails.
GuardedWrite ReplaceGuardedFile(const FilePath& path, std::string_view bytes);

// Adds `lines` (whole lines) at the end of the file, making it (the user's
// alone) when missing. Refused when the name holds anything but a regular file
// of the user's, or when the file would grow beyond `limit` bytes. A write that
// fails part-way is cut back, so the file ends where it ended before.
GuardedWrite AppendGuardedLines(const FilePath& path, std::string_view lines, std::size_t limit);

#ifndef _WIN32
// Writes `bytes` into the existing file from its start, cutting off what
// followed: for a file made just now with O_EXCL (the first settings file),
// which has no old contents to keep. On failure errno says why.
GuardedWrite OverwriteGuardedFile(const std::string& path, std::string_view bytes);

// The last step of a replacement whose temporary file the caller made and
// holds open (the settings writer, which keeps the old file's owner and mode
// and a lock on it): checks what `path` names now, writes `bytes` to the
// temporary file from its start, flushes it and renames it over `path`.
GuardedWrite SwapInTemporary(int temporaryFd, const std::string& temporaryPath, const std::string& path,
                             std::string_view bytes);
#endif

}  // namespace platform
