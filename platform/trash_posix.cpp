#include "platform/trash_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/clock.h"
#include "platform/file_descriptor_posix.h"
#include "platform/io_posix.h"
#include "runtime/error.h"

namespace platform {
namespace trash {
namespace {

[[noreturn]] void Fail(int error, const std::string& path) {
  throw rt::Error(ErrorKindOf(error), rt::FromUtf8(path + ": " + std::strerror(error)));
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the folder (and its missing parents) private to the user.
void MakeFolders(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) Fail(ENOTDIR, path);
    return;
  }
  if (path.size() > 1) MakeFolders(Parent(path));
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) Fail(errno, path);
}

// Whether the entry at `path` (a link as itself) lies on the file system of `folder`.
bool SameFileSystem(const std::string& path, const std::string& folder) {
  struct stat sa {};
  struct stat sb {};
  return ::lstat(path.c_str(), &sa) == 0 && ::stat(folder.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev;
}

std::string TwoDigits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string DeletionDate(const rt::Date& when) {
  const rt::CivilDate day = when.Day();
  const rt::TimeOfDay time = when.Time();
  char year[8];
  std::snprintf(year, sizeof year, "%04d", day.year);
  return std::string(year) + "-" + TwoDigits(day.month) + "-" + TwoDigits(day.day) + "T" + TwoDigits(time.hour) + ":" +
         TwoDigits(time.minute) + ":" + TwoDigits(time.second);
}

// Reserves a .trashinfo for `name` under info/ and writes it; returns the name
// taken in files/ (the entry's own, or with ".2", ".3"... when that is taken).
std::string WriteInfo(const std::string& trash, const std::string& name, const std::string& contents) {
  for (int n = 1;; ++n) {
    const std::string candidate = n == 1 ? name : name + "." + std::to_string(n);
    const std::string info = trash + "/info/" + candidate + ".trashinfo";
    struct stat st {};
    if (::lstat((trash + "/files/" + candidate).c_str(), &st) == 0) continue;
    FileDescriptor fd(::open(info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.Valid()) {
      if (errno == EEXIST) continue;
      Fail(errno, info);
    }
    if (!WriteAll(fd.Get(), contents) || !fd.Close()) {
      const int error = errno;
      ::unlink(info.c_str());
      Fail(error, info);
    }
    return candidate;
  }
}

// Whether `path` is a folder of the user's, no link.
bool OwnFolder(const std::string& path, unsigned uid) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == uid;
}

// The names in the folder open as `fd` (the descriptor stays the caller's).
std::vector<std::string> NamesIn(int fd, const std::string& path) {
  const int copy = ::dup(fd);
  if (copy < 0) Fail(errno, path);
  DIR* dir = ::fdopendir(copy);
  if (dir == nullptr) {
    const int error = errno;
    ::close(copy);
    Fail(error, path);
  }
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

// Opens the folder `name` in `parent` without following a link.
int OpenFolderAt(int parent, const std::string& name) {
  return ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The bytes of the entry `name` in the folder `parent`: a link as itself, a
// folder with all it holds on the same file system.
std::uint64_t BytesAt(int parent, const std::string& name, const std::string& path, dev_t device) {
  struct stat st {};
  if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return 0;
  if (!S_ISDIR(st.st_mode)) return static_cast<std::uint64_t>(st.st_size);
  if (st.st_dev != device) return 0;
  FileDescriptor fd(OpenFolderAt(parent, name));
  if (!fd.Valid()) return 0;
  std::uint64_t total = 0;
  for (const std::string& inner : NamesIn(fd.Get(), path))
    total += BytesAt(fd.Get(), inner, path + "/" + inner, device);
  return total;
}

// Deletes the entry `name` in the folder `parent` (a link as itself, a folder
// with all it holds, never another file system mounted inside); the first
// failure's reason goes to `error`.
void RemoveAt(int parent, const std::string& name, const std::string& path, dev_t device, int& error) {
  struct stat st {};
  if (::fstatat(parent, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
    if (errno != ENOENT && error == 0) error = errno;
    return;
  }
  if (S_ISDIR(st.st_mode) && st.st_dev == device) {
    FileDescriptor fd(OpenFolderAt(parent, name));
    if (fd.Valid()) {
      for (const std::string& inner : NamesIn(fd.Get(), path))
        RemoveAt(fd.Get(), inner, path + "/" + inner, device, error);
    }
  }
  if (::unlinkat(parent, name.c_str(), S_ISDIR(st.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT && error == 0)
    error = errno;
}

}  // namespace

std::string HomeTrash() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return std::string(data) + "/Trash";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] != '/') throw rt::Error(rt::ErrorKind::PathNotFound, u"HOME is not set");
  return std::string(home) + "/.local/share/Trash";
}

std::string TopFolderOf(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) Fail(errno, path);
  std::string top = path;
  while (top != "/") {
    const std::string parent = Parent(top);
    struct stat up {};
    if (::stat(parent.c_str(), &up) != 0 || up.st_dev != st.st_dev) break;
    top = parent;
  }
  return top;
}

std::string TopTrash(const std::string& top, unsigned uid) {
  const std::string shared = (top == "/" ? std::string() : top) + "/.Trash";
  struct stat st {};
  if (::lstat(shared.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX) != 0) {
    const std::string own = shared + "/" + std::to_string(uid);
    if (::mkdir(own.c_str(), 0700) == 0 || errno == EEXIST) {
      struct stat mine {};
      if (::lstat(own.c_str(), &mine) == 0 && S_ISDIR(mine.st_mode) && mine.st_uid == uid) return own;
    }
  }
  const std::string own = shared + "-" + std::to_string(uid);
  if (::mkdir(own.c_str(), 0700) != 0 && errno != EEXIST) Fail(errno, own);
  struct stat mine {};
  if (::lstat(own.c_str(), &mine) != 0) Fail(errno, own);
  // Another account's folder of that name, or a link, is never used.
  if (!S_ISDIR(mine.st_mode) || mine.st_uid != uid) Fail(EACCES, own);
  return own;
}

std::vector<std::string> TrashesOf(const std::string& path, unsigned uid) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) Fail(errno, path);
  const std::string home = HomeTrash();
  std::string homeProbe = home;
  while (homeProbe != "/" && ::access(homeProbe.c_str(), F_OK) != 0) homeProbe = Parent(homeProbe);
  if (SameFileSystem(path, homeProbe)) {
    if (OwnFolder(home, uid)) return {home};
    return {};
  }
  const std::string top = TopFolderOf(path);
  const std::string shared = (top == "/" ? std::string() : top) + "/.Trash";
  std::vector<std::string> trashes;
  struct stat sticky {};
  if (::lstat(shared.c_str(), &sticky) == 0 && S_ISDIR(sticky.st_mode) && (sticky.st_mode & S_ISVTX) != 0 &&
      OwnFolder(shared + "/" + std::to_string(uid), uid))
    trashes.push_back(shared + "/" + std::to_string(uid));
  if (OwnFolder(shared + "-" + std::to_string(uid), uid)) trashes.push_back(shared + "-" + std::to_string(uid));
  return trashes;
}

std::string EncodedPath(const std::string& path) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                       byte == '-' || byte == '_' || byte == '.' || byte == '~' || byte == '/';
    if (plain) {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

TrashedEntry MoveInto(const std::string& path, const std::string& trash, const std::string& recordedPath,
                      const rt::Date& when) {
  MakeFolders(trash + "/files");
  MakeFolders(trash + "/info");
  const std::string contents =
      "[Trash Info]\nPath=" + EncodedPath(recordedPath) + "\nDeletionDate=" + DeletionDate(when) + "\n";
  const std::string name = WriteInfo(trash, BaseName(path), contents);
  const std::string info = trash + "/info/" + name + ".trashinfo";
  const std::string file = trash + "/files/" + name;
  if (::rename(path.c_str(), file.c_str()) != 0) {
    const int error = errno;
    ::unlink(info.c_str());
    Fail(error, path);
  }
  return {file, info};
}

}  // namespace trash

std::uint64_t TrashedBytes(const std::string& path) {
  std::uint64_t total = 0;
  for (const std::string& trash : trash::TrashesOf(path, ::getuid())) {
    const std::string files = trash + "/files";
    FileDescriptor fd(::open(files.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat st {};
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0) continue;
    for (const std::string& name : trash::NamesIn(fd.Get(), files))
      total += trash::BytesAt(fd.Get(), name, files + "/" + name, st.st_dev);
  }
  return total;
}

void EmptyTrash(const std::string& path) {
  for (const std::string& trash : trash::TrashesOf(path, ::getuid())) {
    const std::string files = trash + "/files";
    FileDescriptor fd(::open(files.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.Valid()) {
      if (errno == ENOENT) continue;
      trash::Fail(errno, files);
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0) trash::Fail(errno, files);
    std::string failed;
    int firstError = 0;
    for (const std::string& name : trash::NamesIn(fd.Get(), files)) {
      int error = 0;
      trash::RemoveAt(fd.Get(), name, files + "/" + name, st.st_dev, error);
      if (error != 0) {
        if (firstError == 0) {
          firstError = error;
          failed = files + "/" + name;
        }
        continue;  // its record stays with what is left of it
      }
      const std::string info = trash + "/info/" + name + ".trashinfo";
      if (::unlink(info.c_str()) != 0 && errno != ENOENT && firstError == 0) {
        firstError = errno;
        failed = info;
      }
    }
    const std::string sizes = trash + "/directorysizes";
    if (::unlink(sizes.c_str()) != 0 && errno != ENOENT && firstError == 0) {
      firstError = errno;
      failed = sizes;
    }
    if (firstError != 0) trash::Fail(firstError, failed);
  }
}

TrashedEntry MoveToTrash(const std::string& path) {
  struct stat st {};
  if (path.empty() || path[0] != '/') trash::Fail(EINVAL, path);
  if (::lstat(path.c_str(), &st) != 0) trash::Fail(errno, path);
  const std::string home = trash::HomeTrash();
  // The home trash's nearest existing folder tells its file system.
  std::string homeProbe = home;
  while (homeProbe != "/" && ::access(homeProbe.c_str(), F_OK) != 0) homeProbe = trash::Parent(homeProbe);
  if (trash::SameFileSystem(path, homeProbe)) return trash::MoveInto(path, home, path, Now());
  const std::string top = trash::TopFolderOf(path);
  if (top == path) trash::Fail(EBUSY, path);  // a mount point is never moved
  const std::string relative = path.substr(top == "/" ? 1 : top.size() + 1);
  return trash::MoveInto(path, trash::TopTrash(top, ::getuid()), relative, Now());
}

}  // namespace platform
