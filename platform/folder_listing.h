#pragma once
// Reading a folder for the disk-usage scan: each entry with its kind and sizes
// from as few system calls as the system allows (POSIX: getdents64 and one
// fstatat per entry, relative to the open folder; Windows: the folder's
// FileIdBothDirectoryInfo listing, which gives sizes and file ids without
// opening any file). No call follows a symbolic link or reparse point.
// Paths and names are bytes: POSIX's own, UTF-8 on Windows (a lone surrogate
// in its three-byte form, so every name opens again).

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace platform {

enum class ListedKind : std::uint8_t { kFolder, kFile, kLink, kOther };

enum class ListingProblem : std::uint8_t {
  kNone,
  kAccessDenied,
  kVanished,  // the folder or entry is gone
  kNotAFolder,
  kOther,
};

// The folder a scan starts at.
struct ScanRoot {
  ListingProblem problem = ListingProblem::kNone;
  std::uint64_t volume = 0;  // the file system's device (POSIX) or volume serial (Windows)
  std::uint64_t allocatedBytes = 0;
  std::uint64_t apparentBytes = 0;
};
ScanRoot InspectScanRoot(const std::string& path);

struct ListedEntry {
  std::string_view name;  // valid during the call that gives it
  ListedKind kind = ListedKind::kOther;
  // The entry could not be examined (its sizes are 0).
  ListingProblem problem = ListingProblem::kNone;
  // A folder on another file system than the scan's (a mount point, or a
  // mounted folder on Windows).
  bool otherVolume = false;
  // The file may have further names: the scan counts it once by `fileId`.
  bool mayHaveOtherLinks = false;
  std::uint64_t fileId = 0;  // inode number or file id
  std::uint64_t allocatedBytes = 0;
  std::uint64_t apparentBytes = 0;
};

class ListingVisitor {
 public:
  virtual ~ListingVisitor() = default;
  // One entry ("." and ".." are left out); false stops the listing.
  virtual bool Entry(const ListedEntry& entry) = 0;
};

// Lists the folder at `path` on the scan's `volume`: kNone when every entry was
// given (or the visitor stopped), else why the folder could not be read; entries
// before a failure have been given.
ListingProblem ListFolder(const std::string& path, std::uint64_t volume, ListingVisitor& visitor);

// The separator between a folder and a name in scan paths.
extern const char kScanPathSeparator;

// The scan path of a path the program holds as text (a drive's mount point or
// root, a command line's argument).
std::string ScanPathOf(const rt::Text& path);

}  // namespace platform
