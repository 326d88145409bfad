#include "platform/filesystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "platform/codepage.h"
#include "platform/codepage_posix.h"
#include "platform/file_descriptor_posix.h"
#include "platform/guarded_file.h"
#include "platform/io_posix.h"
#include "runtime/error.h"

namespace platform {
namespace {

// File names go to the file system in the code page the rest of the program's
// file calls use, so the settings engine and these calls see the same path; a
// path that came from FromAnsiPath gets its own bytes back.
std::string NativePath(const rt::Text& path) { return ToAnsi(path); }

// A name whose last part begins with "." is hidden on POSIX.
bool IsHiddenName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
  return nameStart < path.size() && path[nameStart] == '.';
}

std::string ParentFolder(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

bool NativeFolderTakesNewFiles(const std::string& folder) {
  // The probe's name is the process's own; a leftover of an earlier process
  // with the same number moves the probe on to the next name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string probe =
        folder + "/.spacewarden-write-test-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const FileDescriptor file(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (file.Valid()) return ::unlink(probe.c_str()) == 0;
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

const char16_t kPathSeparator = u'/';

rt::Text ProgramFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error || !program.has_parent_path()) return u".";
  return FromAnsiPath(program.parent_path().native());
}

bool PathExists(const rt::Text& path) {
  struct stat info {};
  return ::stat(NativePath(path).c_str(), &info) == 0;
}

bool NormalFileExists(const rt::Text& path) {
  const std::string native = NativePath(path);
  struct stat info {};
  return ::stat(native.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !IsHiddenName(native);
}

bool FolderTakesNewFiles(const rt::Text& folder) { return NativeFolderTakesNewFiles(NativePath(folder)); }

bool FileCanBeRewritten(const rt::Text& path) {
  const std::string native = NativePath(path);
  // O_NONBLOCK: a named pipe at the path answers at once instead of waiting for a reader.
  const FileDescriptor file(::open(native.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
  return file.Valid() && NativeFolderTakesNewFiles(ParentFolder(native));
}

void CreateFolder(const rt::Text& path) {
  if (::mkdir(NativePath(path).c_str(), 0777) != 0) RaiseFromErrno(errno);
}

void CreateTextFile(const rt::Text& path) {
  const FileDescriptor file(::open(NativePath(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (file.Get() < 0) RaiseFromErrno(errno);
}

void WriteFileBytes(const rt::Text& path, std::string_view bytes) {
  if (!OverwriteGuardedFile(NativePath(path), bytes).done) RaiseFromErrno(errno);
}

}  // namespace platform
