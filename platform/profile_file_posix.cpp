#include "platform/profile_file_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace platform {
namespace {

// While another writer holds the lock. Its lock is free between its writes and
// while it flushes the folder, so a short poll gets its turn.
constexpr std::chrono::microseconds kLockPoll{500};

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Whether the open file is the regular file that the path names now: a writer
// that held the lock before may have renamed or removed it meanwhile.
bool NamedBy(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && S_ISREG(opened.st_mode) &&
         opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// A temporary file of the settings file `name` as older writers named it: the
// name, ".~", their process number, "-", a count and ".tmp".
bool OldTemporaryOf(std::string_view entry, std::string_view name) {
  constexpr std::string_view kInfix = ".~";
  constexpr std::string_view kSuffix = ".tmp";
  if (!entry.starts_with(name) || !entry.ends_with(kSuffix)) return false;
  entry.remove_prefix(name.size());
  entry.remove_suffix(kSuffix.size());
  if (!entry.starts_with(kInfix)) return false;
  entry.remove_prefix(kInfix.size());
  const auto dash = entry.find('-');
  return dash != entry.npos && AllDigits(entry.substr(0, dash)) && AllDigits(entry.substr(dash + 1));
}

// Removes what writers killed before the one temporary name left behind.
void RemoveOldTemporaries(const std::string& path) {
  const auto close = [](DIR* open) { ::closedir(open); };
  const std::unique_ptr<DIR, decltype(close)> folder(::opendir(FolderOf(path).c_str()), close);
  if (!folder) return;
  const std::string name = NameOf(path);
  while (const dirent* entry = ::readdir(folder.get())) {
    if (OldTemporaryOf(entry->d_name, name)) ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
  }
}

}  // namespace

ExclusiveWrite::ExclusiveWrite(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), temporaryPath_(path_ + ".~new.tmp") {
  const auto deadline = std::chrono::steady_clock::now() + lockWait;
  for (;;) {
    temporary_.Reset(::open(temporaryPath_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!temporary_.Valid()) return;
    const bool locked = ::flock(temporary_.Get(), LOCK_EX | LOCK_NB) == 0;
    if (locked && NamedBy(temporary_.Get(), temporaryPath_)) return;
    // Held by another writer, or got only after that writer renamed or removed
    // the file: then the name holds another file by now, to be locked anew.
    const bool again = locked || errno == EWOULDBLOCK;
    temporary_.Reset();
    if (!again || std::chrono::steady_clock::now() >= deadline) return;
    if (!locked) std::this_thread::sleep_for(kLockPoll);
  }
}

ExclusiveWrite::~ExclusiveWrite() {
  if (!Locked()) return;
  // Removed while the lock is held: a writer waiting for it then finds the name
  // free or holding a newer file, and locks that.
  if (!replaced_) ::unlink(temporaryPath_.c_str());
  temporary_.Reset();
  if (!replaced_) return;
  // The rename reaches the disk with the folder's entry; no lock is needed for that.
  const FileDescriptor folder(::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) ::fsync(folder.Get());
}

GuardedWrite ExclusiveWrite::Replace(std::string_view bytes) {
  struct stat old {};
  const bool existed = ::lstat(path_.c_str(), &old) == 0;
  if (existed && !S_ISREG(old.st_mode)) return {false, "it is not a regular file"};
  // A settings file the user made read-only stays as it is, even for an
  // account whose rights would let it replace the file.
  if (existed && (::access(path_.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) {
    return {false, "it is read-only"};
  }
  const int fd = temporary_.Get();
  struct stat made {};
  if (::fstat(fd, &made) != 0) return {false, std::strerror(errno)};
  // The new file takes the old one's owner and mode before it takes its name;
  // one whose owner cannot be kept is not written.
  if (existed && !(made.st_uid == old.st_uid && made.st_gid == old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return {false, "its owner or group cannot be kept"};
  }
  if (existed && ::fchmod(fd, old.st_mode & 07777) != 0) return {false, std::strerror(errno)};
  // The descriptor stays open across the rename: closing it would end the lock.
  GuardedWrite swapped = SwapInTemporary(fd, temporaryPath_, path_, bytes);
  replaced_ = swapped.done;
  if (replaced_) RemoveOldTemporaries(path_);
  return swapped;
}

bool OwnerKept(uid_t owner, gid_t group) {
  if (::geteuid() == 0) return true;
  if (owner != ::geteuid()) return false;
  if (group == ::getegid()) return true;
  const int count = ::getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  const int got = ::getgroups(count, groups.data());
  return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

}  // namespace platform
