#pragma once
// Reading and replacing a settings file for the POSIX private-profile
// functions: the whole file in, the whole file out as one step, one writer at
// a time.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/file_descriptor_posix.h"
#include "platform/guarded_file.h"

namespace platform {

// One write of a settings file, the only one at a time across processes. It
// holds an exclusive lock on the file's one temporary file beside it (the
// file's name with ".~new.tmp") from before the file is read until the new
// contents are renamed over it, so no write works from a file another write is
// about to replace. A writer killed mid-write leaves that one temporary file,
// which the next write takes over; temporary files of the older pattern
// (".~<pid>-<n>.tmp") are removed.
// Whether a file made by this process can be given this owner and group: its
// own, or any for root, or a group the process is a member of.
bool OwnerKept(uid_t owner, gid_t group);

class ExclusiveWrite final {
 public:
  // Waits for the lock for `lockWait` at most. The path has no link on it any
  // more: the temporary file beside it is made without following one.
  ExclusiveWrite(std::string path, std::chrono::milliseconds lockWait);
  // Removes the temporary file unless it became the settings file, then
  // releases the lock.
  ~ExclusiveWrite();
  ExclusiveWrite(const ExclusiveWrite&) = delete;
  ExclusiveWrite& operator=(const ExclusiveWrite&) = delete;

  bool Locked() const { return temporary_.Valid(); }

  // Replaces the file's contents as one step: the new bytes go to the temporary
  // file, which is flushed to disk and renamed over the old file. Until the
  // rename the old file is untouched; after it the new one is complete. A file
  // the user made read-only is refused, as is one whose owner and group the
  // new file cannot take (OwnerKept).
  GuardedWrite Replace(std::string_view bytes);

 private:
  std::string path_;
  std::string temporaryPath_;
  FileDescriptor temporary_;
  bool replaced_ = false;
};

}  // namespace platform
