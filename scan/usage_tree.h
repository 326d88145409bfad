#pragma once
// What fills a drive, as a tree of entries kept compactly: an entry is a few
// integers (sizes, parent, a folder's children, kind and problem) and its name is
// a slice of one shared buffer of names, never a heap object of its own. The
// tree belongs to the window thread: a scan's batches are put into it there
// (Scanner::Poll), and the view reads it between polls without locking.
//
// Names are the system's bytes, exactly: on POSIX the bytes of the directory
// entry, on Windows its UTF-16 units written as UTF-8 (a lone surrogate as its
// three-byte form), so every name opens again by its real bytes even where it is
// not valid text. Sizes are bytes: allocated (what du counts: blocks on POSIX,
// the allocation size on Windows) and apparent (the file's length). A folder's
// sizes and file count are those of everything below it, itself included; a file
// with several hard links counts once, at the first of its names the scan meets.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace scan {

using EntryIndex = std::uint32_t;
inline constexpr EntryIndex kNoEntry = 0xFFFFFFFFu;
// The scanned folder itself.
inline constexpr EntryIndex kRootEntry = 0;

enum class EntryKind : std::uint8_t {
  kFolder,
  kFile,
  kLink,   // a symbolic link (a junction or other reparse point on Windows): not followed
  kMount,  // a folder where another file system is mounted: not entered, not counted
  kOther,  // a device, socket or pipe
};

// Why an entry's figures are missing or incomplete.
enum class ReadProblem : std::uint8_t {
  kNone,
  kAccessDenied,  // the folder may not be read (or the entry not examined)
  kVanished,      // removed while the scan ran
  kNotAFolder,    // the scanned path is no folder (the root only)
  kNotAnswering,  // the drive did not answer in time
  kOther,         // any other failure of the system
};

class UsageTree {
 public:
  UsageTree();
  ~UsageTree();
  UsageTree(UsageTree&&) noexcept;
  UsageTree& operator=(UsageTree&&) noexcept;

  // Entries so far, removed ones included; indexes run from 0 to Size() - 1.
  std::size_t Size() const;
  // The path the scan started at (bytes as the names are).
  const std::string& RootPath() const;

  EntryKind Kind(EntryIndex entry) const;
  ReadProblem Problem(EntryIndex entry) const;
  // The name's bytes (for the root: its path); valid until the tree changes.
  std::string_view Name(EntryIndex entry) const;
  // kNoEntry for the root.
  EntryIndex Parent(EntryIndex entry) const;
  std::uint64_t AllocatedBytes(EntryIndex entry) const;
  std::uint64_t ApparentBytes(EntryIndex entry) const;
  // Files at and below the entry, each counted once: an entry that is no
  // folder is 1 (a symbolic link too), or 0 when it is a further name of a
  // file counted at another; a folder gives the files below it.
  std::uint64_t Files(EntryIndex entry) const;
  // A folder whose own listing has arrived; its children are known (its
  // subfolders' figures may still grow while the scan runs).
  bool Listed(EntryIndex entry) const;
  // Taken out by Remove (moved to the trash): no longer among its parent's
  // children nor in any sum.
  bool Removed(EntryIndex entry) const;

  // The entry's children that are not removed, in the listing's order.
  std::vector<EntryIndex> Children(EntryIndex entry) const;
  // The same, biggest allocated size first (ties: name byte order).
  std::vector<EntryIndex> ChildrenBySize(EntryIndex entry) const;
  // The full path of the entry: the root path, then each name after a separator
  // of the platform's.
  std::string Path(EntryIndex entry) const;

  // Takes the entry out of the tree: its sizes and files leave every folder
  // above it at once. What a running scan later finds below it stays out of
  // the sums too. Removing the root, or a removed entry, changes nothing.
  void Remove(EntryIndex entry);

  // Bytes the tree holds for its entries and names (for the benchmark).
  std::size_t MemoryBytes() const;

 private:
  friend class TreeFiller;
  struct Storage;
  std::unique_ptr<Storage> storage_;
};

}  // namespace scan
