#include "platform/guarded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_descriptor_posix.h"
#include "platform/io_posix.h"

namespace platform {
namespace {

std::string SystemReason(int error) { return std::strerror(error); }

// Why an open of the name failed, in words; ELOOP is O_NOFOLLOW meeting a link.
std::string OpenFailure(int error) { return error == ELOOP ? "it is a symbolic link" : SystemReason(error); }

std::string TooLarge(std::size_t limit) { return "it is larger than " + std::to_string(limit) + " bytes"; }

// Why the opened or named entry is not a file to use; empty when it is one.
std::string Unusable(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  if (info.st_uid != ::geteuid()) return "it belongs to another account";
  return {};
}

// Why the name may not be replaced: it holds something else than a regular
// file of the user's. Empty when it may (a missing name too).
std::string Unreplaceable(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? std::string() : SystemReason(errno);
  return Unusable(info);
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// The rename reaches the disk with the folder's entry.
void FlushFolderOf(const std::string& path) {
  const FileDescriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.Valid()) ::fsync(folder.Get());
}

GuardedWrite Refused(std::string reason) { return {false, std::move(reason)}; }

}  // namespace

GuardedRead ReadGuardedFile(const FilePath& path, std::size_t limit) {
  if (path.empty() || path.find('\0') != std::string::npos) return {GuardedRead::Load::Refused, {}, "no valid name"};
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!fd.Valid()) {
    if (errno == ENOENT || errno == ENOTDIR) return {GuardedRead::Load::Missing, {}, {}};
    return {GuardedRead::Load::Refused, {}, OpenFailure(errno)};
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return {GuardedRead::Load::Refused, {}, SystemReason(errno)};
  if (std::string why = Unusable(info); !why.empty()) return {GuardedRead::Load::Refused, {}, std::move(why)};
  if (static_cast<std::size_t>(info.st_size) > limit) return {GuardedRead::Load::Refused, {}, TooLarge(limit)};
  GuardedRead read{GuardedRead::Load::Read, {}, {}};
  // The file may grow while it is read: the read stops one byte past the bound.
  read.bytes.reserve(static_cast<std::size_t>(info.st_size));
  if (!ReadAll(fd.Get(), read.bytes, limit + 1)) return {GuardedRead::Load::Refused, {}, SystemReason(errno)};
  if (read.bytes.size() > limit) return {GuardedRead::Load::Refused, {}, TooLarge(limit)};
  return read;
}

GuardedWrite SwapInTemporary(int temporaryFd, const std::string& temporaryPath, const std::string& path,
                             std::string_view bytes) {
  if (std::string why = Unreplaceable(path); !why.empty()) return Refused(std::move(why));
  if (::ftruncate(temporaryFd, 0) != 0 || ::lseek(temporaryFd, 0, SEEK_SET) != 0 || !WriteAll(temporaryFd, bytes) ||
      ::fsync(temporaryFd) != 0 || ::rename(temporaryPath.c_str(), path.c_str()) != 0) {
    return Refused(SystemReason(errno));
  }
  return {true, {}};
}

GuardedWrite OverwriteGuardedFile(const std::string& path, std::string_view bytes) {
  const FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return Refused(OpenFailure(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Refused(SystemReason(errno));
  if (std::string why = Unusable(info); !why.empty()) {
    errno = EPERM;
    return Refused(std::move(why));
  }
  if (::ftruncate(fd.Get(), 0) != 0 || !WriteAll(fd.Get(), bytes)) return Refused(SystemReason(errno));
  return {true, {}};
}

GuardedWrite ReplaceGuardedFile(const FilePath& path, std::string_view bytes) {
  if (std::string why = Unreplaceable(path); !why.empty()) return Refused(std::move(why));
  const std::string fresh = path + ".new";
  // A temporary file a killed write left is the user's to remove; anything
  // else at that name is left alone.
  if (Unreplaceable(fresh).empty()) ::unlink(fresh.c_str());
  FileDescriptor fd(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (!fd.Valid()) return Refused("the file beside it (.new) cannot be made: " + OpenFailure(errno));
  GuardedWrite write = SwapInTemporary(fd.Get(), fresh, path, bytes);
  if (write.done && !fd.Close()) write = Refused(SystemReason(errno));
  if (!write.done) {
    ::unlink(fresh.c_str());
    return write;
  }
  FlushFolderOf(path);
  return write;
}

GuardedWrite AppendGuardedLines(const FilePath& path, std::string_view lines, std::size_t limit) {
  FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!fd.Valid()) return Refused(OpenFailure(errno));
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) return Refused(SystemReason(errno));
  if (std::string why = Unusable(info); !why.empty()) return Refused(std::move(why));
  const auto before = static_cast<std::size_t>(info.st_size);
  if (before > limit || lines.size() > limit - before) {
    return Refused("it would grow beyond " + std::to_string(limit) + " bytes");
  }
  if (!WriteAll(fd.Get(), lines)) {
    const int error = errno;
    // A part of a line would glue the next one to it: the file ends where it did.
    if (::ftruncate(fd.Get(), info.st_size) != 0) return Refused(SystemReason(error) + ", and cutting back failed");
    return Refused(SystemReason(error));
  }
  if (!fd.Close()) return Refused(SystemReason(errno));
  return {true, {}};
}

}  // namespace platform
