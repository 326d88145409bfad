#include "platform/profile_file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/file_descriptor_posix.h"

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a temporary file beside `path` that no one else uses; its descriptor, or -1.
int CreateTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

FileContent ReadWholeFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return {};
  // Without O_NONBLOCK a named pipe at the path would hold the open until a
  // writer came; it is refused below like anything else that is not a file.
  const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (!fd.Valid()) return {errno == ENOENT || errno == ENOTDIR ? FileLoad::Missing : FileLoad::Failed, {}};
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return {};
  FileContent content{FileLoad::Read, {}};
  char chunk[8192];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {};
    if (got == 0) break;
    content.bytes.append(chunk, static_cast<std::size_t>(got));
  }
  return content;
}

std::string TargetPath(std::string_view fileName) {
  std::string path(fileName);
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (resolved) path = resolved.get();
  }
  return path;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  // A settings file the user made read-only stays as it is, even for an
  // account whose rights would let it replace the file.
  if (existed && (::access(path.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) return false;
  std::string temporaryPath;
  FileDescriptor fd(CreateTemporary(path, temporaryPath));
  if (!fd.Valid()) return false;
  const bool written = (!existed || ::fchmod(fd.Get(), old.st_mode & 07777) == 0) && WriteAll(fd.Get(), bytes) &&
                       ::fsync(fd.Get()) == 0 && fd.Close() && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
  if (!written) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Valid()) ::fsync(folderFd.Get());
  return true;
}

}  // namespace platform
