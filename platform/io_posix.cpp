/*
 * Turns errno values into error kinds and repeats partial reads and writes until the job is done
 * or a call fails, leaving errno for RaiseFromErrno.
 */
#include "platform/io_posix.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform {

rt::ErrorKind ErrorKindOf(int error) {
  switch (error) {
    case EEXIST:
      return rt::ErrorKind::FileExists;
    case ENOENT:
    case ENOTDIR:
      return rt::ErrorKind::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return rt::ErrorKind::PermissionDenied;
    default:
      return rt::ErrorKind::PathFileAccess;
  }
}

void RaiseFromErrno(int error) { rt::Raise(ErrorKindOf(error)); }

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    if (written == 0) {
      // A zero-byte write sets no errno and could repeat forever, so it ends the loop as an I/O
      // error.
      errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool ReadAll(int fd, std::string& bytes, std::size_t most) {
  char chunk[65536];
  for (std::size_t left = most; left > 0;) {
    // With `most` at 70000, the first read asks for 65536 bytes and, if that is filled, the second
    // for 4464.
    const ssize_t got = ::read(fd, chunk, std::min(sizeof chunk, left));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(chunk, static_cast<std::size_t>(got));
    left -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace platform
