/*
 * Reads one folder at a time for a scan and hands each entry to the visitor as it is found.
 * InspectScanRoot comes first: it yields the volume number that the caller passes to every
 * ListFolder call, which refuses a folder on another file system. ListFolder does not descend by
 * itself; the caller lists subfolders with further calls. Errors become ListingProblem values,
 * either for the whole folder or for a single entry.
 */
#include "platform/folder_listing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/codepage.h"
#include "platform/file_descriptor_posix.h"

namespace platform {

const char kScanPathSeparator = '/';

// The bytes the program's other file calls use for the same path.
std::string ScanPathOf(const rt::Text& path) { return ToAnsi(path); }

namespace {

// The kernel's record of one directory entry, as getdents64 writes it.
struct LinuxDirent64 {
  // The fields must keep the kernel's order and widths, since raw bytes are read through this
  // type. The name runs on past d_name[1] to its zero byte, so sizeof does not give a record's
  // length; d_reclen does.
  std::uint64_t d_ino;
  std::int64_t d_off;
  unsigned short d_reclen;
  unsigned char d_type;
  char d_name[1];
};

// A folder of a thousand entries in one call; a thread keeps one.
constexpr std::size_t kListingBuffer = 64 * 1024;

ListingProblem ProblemOf(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return ListingProblem::kAccessDenied;
    case ENOENT:
      return ListingProblem::kVanished;
    case ENOTDIR:
      return ListingProblem::kNotAFolder;
    default:
      return ListingProblem::kOther;
  }
}

ListedKind KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return ListedKind::kFolder;
  if (S_ISREG(mode)) return ListedKind::kFile;
  if (S_ISLNK(mode)) return ListedKind::kLink;
  return ListedKind::kOther;
}

// What du counts: the blocks of 512 bytes the file system gives the file.
std::uint64_t AllocatedBytes(const struct stat& info) { return static_cast<std::uint64_t>(info.st_blocks) * 512; }

int OpenFolder(const std::string& path) {
  int fd;
  // A signal can interrupt the open before it finishes; that is no fault of the folder, so the
  // call is repeated.
  do fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  return fd;
}

}  // namespace

ScanRoot InspectScanRoot(const std::string& path) {
  ScanRoot root;
  struct stat info {};
  // stat resolves a link at the path, as the open in OpenFolder does, so a link to a folder is
  // measured as the folder it leads to.
  if (::stat(path.c_str(), &info) != 0) {
    root.problem = ProblemOf(errno);
    return root;
  }
  if (!S_ISDIR(info.st_mode)) {
    root.problem = ListingProblem::kNotAFolder;
    return root;
  }
  root.volume = static_cast<std::uint64_t>(info.st_dev);
  // The two sizes differ: a file of 1 byte holding 8 blocks counts 4096 allocated and 1 apparent,
  // while a sparse file can have more apparent than allocated.
  root.allocatedBytes = AllocatedBytes(info);
  root.apparentBytes = static_cast<std::uint64_t>(info.st_size);
  return root;
}

ListingProblem ListFolder(const std::string& path, std::uint64_t volume, ListingVisitor& visitor) {
  FileDescriptor folder(OpenFolder(path));
  if (!folder.Valid()) return ProblemOf(errno);
  // The folder listed is on the scan's file system, whatever took its place
  // since its parent was read.
  struct stat self {};
  if (::fstat(folder.Get(), &self) != 0) return ProblemOf(errno);
  if (!S_ISDIR(self.st_mode)) return ListingProblem::kNotAFolder;
  if (static_cast<std::uint64_t>(self.st_dev) != volume) return ListingProblem::kOther;

  // The buffer is shared by all calls on this thread. A visitor must not call ListFolder from
  // within Entry on the same thread, as that would overwrite the records still being walked.
  thread_local std::unique_ptr<char[]> buffer = std::make_unique<char[]>(kListingBuffer);
  for (;;) {
    const long got = ::syscall(SYS_getdents64, folder.Get(), buffer.get(), kListingBuffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return ProblemOf(errno);
    }
    if (got == 0) return ListingProblem::kNone;
    for (long at = 0; at < got;) {
      const auto* record = reinterpret_cast<const LinuxDirent64*>(buffer.get() + at);
      // Advancing before the name is tested lets the continue below move on to the next record.
      at += record->d_reclen;
      const char* name = record->d_name;
      if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
      ListedEntry entry;
      entry.name = std::string_view(name, std::strlen(name));
      struct stat info {};
      if (::fstatat(folder.Get(), name, &info, AT_SYMLINK_NOFOLLOW) != 0) {
        entry.problem = ProblemOf(errno);
        // The entry may have gone since the folder was read. The type in the record still tells a
        // folder from the rest, where the file system supplies it.
        entry.kind = record->d_type == DT_DIR ? ListedKind::kFolder : ListedKind::kOther;
      } else {
        entry.kind = KindOf(info.st_mode);
        entry.otherVolume = entry.kind == ListedKind::kFolder && static_cast<std::uint64_t>(info.st_dev) != volume;
        // Folders are left out because their link count can exceed 1 merely through their
        // subfolders.
        entry.mayHaveOtherLinks = entry.kind != ListedKind::kFolder && info.st_nlink > 1;
        entry.fileId = static_cast<std::uint64_t>(info.st_ino);
        entry.allocatedBytes = AllocatedBytes(info);
        entry.apparentBytes = static_cast<std::uint64_t>(info.st_size);
      }
      if (!visitor.Entry(entry)) return ListingProblem::kNone;
    }
  }
}

}  // namespace platform
