/*
 * Keeps a scanned folder tree in compact tables and answers questions about it by entry index. The
 * filler at the end starts the tree with its root and appends each batch's children as one run,
 * with names in shared blocks and folder sums in a table of their own. Sums are brought up to date
 * on the way in, by climbing the parent links, so a size query reads stored figures and walks no
 * subtree. Removing takes figures out by the same climb and only flags the entry, so indexes stay
 * valid. Nothing here locks.
 */
#include "scan/usage_tree.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "platform/folder_listing.h"
#include "scan/tree_filler.h"

namespace scan {

namespace {

// 24 bytes an entry: the parent, the name's place, kind and flags and, for a
// file, its sizes (allocated in units of 512 bytes, which every system's
// allocation is a multiple of); a folder has instead the index of its record in
// the folders' table, with the sums of everything below it.
struct Entry {
  std::uint64_t apparent = 0;
  EntryIndex parent = kNoEntry;
  std::uint32_t nameOffset = 0;
  // Only `kind` tells a folder's record index from a size, so it has to be checked before this is
  // read. For a big allocation this stays 0.
  std::uint32_t unitsOrFolder = 0;
  std::uint16_t nameLength = 0;
  EntryKind kind = EntryKind::kOther;
  std::uint8_t flags = 0;
};
static_assert(sizeof(Entry) == 24);

constexpr std::uint64_t kAllocationUnit = 512;

// A folder's children are one run of entries: its listing arrives whole.
struct Folder {
  std::uint64_t allocated = 0;
  std::uint64_t apparent = 0;
  EntryIndex firstChild = kNoEntry;
  std::uint32_t childCount = 0;
  std::uint32_t files = 0;
};

// The low three bits hold the ReadProblem itself, so its values must stay within 0 to 7; the
// single flags start at the next bit.
constexpr std::uint8_t kProblemMask = 0x07;
constexpr std::uint8_t kListed = 0x08;
constexpr std::uint8_t kRemoved = 0x10;
constexpr std::uint8_t kCountedFile = 0x20;
// The allocated size does not fit the entry (2 TiB or more, or not a multiple
// of the unit): it is kept in the table of big files.
constexpr std::uint8_t kBigAllocation = 0x40;

// Blocks of fixed size, so that growing never copies what is there nor holds
// twice the room for a moment, as a doubling vector would.
template <typename T, std::size_t kBlockBits>
class BlockArray {
 public:
  static constexpr std::size_t kBlock = std::size_t{1} << kBlockBits;
  // High bits pick the block, low bits the place in it: with 15 block bits, index 40000 is block
  // 1, place 7232.
  T& operator[](std::size_t i) { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  const T& operator[](std::size_t i) const { return blocks_[i >> kBlockBits][i & (kBlock - 1)]; }
  std::size_t Size() const { return size_; }
  // The returned reference stays good while more is appended: only the vector of block pointers
  // may move, not the blocks.
  T& Append() {
    if (size_ == blocks_.size() * kBlock) blocks_.push_back(std::make_unique<T[]>(kBlock));
    return (*this)[size_++];
  }
  std::size_t MemoryBytes() const { return blocks_.size() * kBlock * sizeof(T) + blocks_.capacity() * sizeof(void*); }

 private:
  std::vector<std::unique_ptr<T[]>> blocks_;
  std::size_t size_ = 0;
};

}  // namespace

struct UsageTree::Storage {
  std::string rootPath;
  BlockArray<Entry, 15> entries;
  BlockArray<Folder, 13> folders;
  // The names, in blocks; a name never straddles two blocks.
  static constexpr std::size_t kNameBlock = std::size_t{1} << 20;
  std::vector<std::unique_ptr<char[]>> nameBlocks;
  std::size_t nameEnd = 0;
  std::unordered_map<EntryIndex, std::uint64_t> bigAllocations;

  bool IsFolder(const Entry& entry) const { return entry.kind == EntryKind::kFolder; }
  std::uint64_t Allocated(EntryIndex index) const {
    const Entry& entry = entries[index];
    if (IsFolder(entry)) return folders[entry.unitsOrFolder].allocated;
    if (entry.flags & kBigAllocation) return bigAllocations.at(index);
    return entry.unitsOrFolder * kAllocationUnit;
  }
  std::uint64_t Apparent(EntryIndex index) const {
    const Entry& entry = entries[index];
    return IsFolder(entry) ? folders[entry.unitsOrFolder].apparent : entry.apparent;
  }
  std::uint64_t FilesAt(EntryIndex index) const {
    const Entry& entry = entries[index];
    if (IsFolder(entry)) return folders[entry.unitsOrFolder].files;
    return (entry.flags & kCountedFile) ? 1 : 0;
  }
  // 4096 bytes are stored as 8 units; 1000 bytes, no multiple of 512, go to the table under the
  // entry's index.
  void SetAllocated(EntryIndex index, Entry& entry, std::uint64_t bytes) {
    const std::uint64_t units = bytes / kAllocationUnit;
    if (bytes % kAllocationUnit == 0 && units <= 0xFFFFFFFFu) {
      entry.unitsOrFolder = static_cast<std::uint32_t>(units);
    } else {
      entry.flags |= kBigAllocation;
      bigAllocations[index] = bytes;
    }
  }

  std::uint32_t AddName(std::string_view name) {
    const std::size_t used = nameEnd % kNameBlock;
    // A new block is due when there is none, when the name would run past the current one, or when
    // that one is exactly full. With 1048570 bytes used, a 10-byte name would end at 1048580, past
    // 1048576, so the last 6 bytes stay unused and the name starts the next block.
    if (nameBlocks.empty() || (used != 0 && used + name.size() > kNameBlock) ||
        (used == 0 && nameEnd == nameBlocks.size() * kNameBlock)) {
      nameBlocks.push_back(std::make_unique<char[]>(kNameBlock));
      nameEnd = (nameBlocks.size() - 1) * kNameBlock;
    }
    const auto offset = static_cast<std::uint32_t>(nameEnd);
    if (!name.empty()) std::memcpy(&nameBlocks[nameEnd / kNameBlock][nameEnd % kNameBlock], name.data(), name.size());
    nameEnd += name.size();
    return offset;
  }
  std::string_view NameOf(const Entry& entry) const {
    if (entry.nameLength == 0) return {};
    return {&nameBlocks[entry.nameOffset / kNameBlock][entry.nameOffset % kNameBlock], entry.nameLength};
  }

  // Adds the figures to `from` and every folder above it, up to and with the
  // first removed one (whose sums are no longer in those above it).
  void AddUp(EntryIndex from, std::int64_t allocated, std::int64_t apparent, std::int64_t files) {
    for (EntryIndex at = from; at != kNoEntry;) {
      const Entry& entry = entries[at];
      Folder& folder = folders[entry.unitsOrFolder];
      // Negative figures subtract through unsigned wrap-around: -4096 becomes 2^64 - 4096, and
      // adding that takes 4096 off.
      folder.allocated += static_cast<std::uint64_t>(allocated);
      folder.apparent += static_cast<std::uint64_t>(apparent);
      folder.files += static_cast<std::uint32_t>(files);
      if (entry.flags & kRemoved) break;
      at = entry.parent;
    }
  }
};

UsageTree::UsageTree() : storage_(std::make_unique<Storage>()) {}
UsageTree::~UsageTree() = default;
UsageTree::UsageTree(UsageTree&&) noexcept = default;
UsageTree& UsageTree::operator=(UsageTree&&) noexcept = default;

std::size_t UsageTree::Size() const { return storage_->entries.Size(); }
const std::string& UsageTree::RootPath() const { return storage_->rootPath; }

EntryKind UsageTree::Kind(EntryIndex entry) const { return storage_->entries[entry].kind; }
ReadProblem UsageTree::Problem(EntryIndex entry) const {
  return static_cast<ReadProblem>(storage_->entries[entry].flags & kProblemMask);
}
std::string_view UsageTree::Name(EntryIndex entry) const {
  if (entry == kRootEntry) return storage_->rootPath;
  return storage_->NameOf(storage_->entries[entry]);
}
EntryIndex UsageTree::Parent(EntryIndex entry) const { return storage_->entries[entry].parent; }
std::uint64_t UsageTree::AllocatedBytes(EntryIndex entry) const { return storage_->Allocated(entry); }
std::uint64_t UsageTree::ApparentBytes(EntryIndex entry) const { return storage_->Apparent(entry); }
std::uint64_t UsageTree::Files(EntryIndex entry) const { return storage_->FilesAt(entry); }
bool UsageTree::Listed(EntryIndex entry) const { return storage_->entries[entry].flags & kListed; }
bool UsageTree::Removed(EntryIndex entry) const { return storage_->entries[entry].flags & kRemoved; }

std::vector<EntryIndex> UsageTree::Children(EntryIndex entry) const {
  std::vector<EntryIndex> children;
  const Entry& e = storage_->entries[entry];
  // For other kinds unitsOrFolder is no record index. A folder not yet listed passes this and
  // yields nothing, its count being 0.
  if (!storage_->IsFolder(e)) return children;
  const Folder& folder = storage_->folders[e.unitsOrFolder];
  children.reserve(folder.childCount);
  for (std::uint32_t k = 0; k < folder.childCount; ++k) {
    const EntryIndex child = folder.firstChild + k;
    if (!Removed(child)) children.push_back(child);
  }
  return children;
}

std::vector<EntryIndex> UsageTree::ChildrenBySize(EntryIndex entry) const {
  std::vector<EntryIndex> children = Children(entry);
  std::sort(children.begin(), children.end(), [this](EntryIndex a, EntryIndex b) {
    const std::uint64_t sizeA = AllocatedBytes(a), sizeB = AllocatedBytes(b);
    if (sizeA != sizeB) return sizeA > sizeB;
    return Name(a) < Name(b);
  });
  return children;
}

std::string UsageTree::Path(EntryIndex entry) const {
  std::vector<EntryIndex> chain;
  // The climb gives the names deepest first, so they are joined in reverse. The separator check
  // below spares a root that already ends in one, such as a drive's, a second.
  for (EntryIndex at = entry; at != kRootEntry && at != kNoEntry; at = Parent(at)) chain.push_back(at);
  std::string path = storage_->rootPath;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (path.empty() || path.back() != platform::kScanPathSeparator) path += platform::kScanPathSeparator;
    path += Name(*it);
  }
  return path;
}

// What lies below the entry is not flagged. The figures taken off are the current ones, so nothing
// is subtracted twice: if a folder of 100 bytes loses a child of 30, removing the folder later
// takes only 70 from those above.
void UsageTree::Remove(EntryIndex entry) {
  if (entry == kRootEntry || entry >= Size() || Removed(entry)) return;
  Entry& e = storage_->entries[entry];
  storage_->AddUp(e.parent, -static_cast<std::int64_t>(AllocatedBytes(entry)),
                  -static_cast<std::int64_t>(ApparentBytes(entry)), -static_cast<std::int64_t>(Files(entry)));
  e.flags |= kRemoved;
}

std::size_t UsageTree::MemoryBytes() const {
  return storage_->entries.MemoryBytes() + storage_->folders.MemoryBytes() +
         storage_->nameBlocks.size() * Storage::kNameBlock + storage_->rootPath.capacity() +
         storage_->bigAllocations.size() * (sizeof(EntryIndex) + sizeof(std::uint64_t) + 2 * sizeof(void*));
}

UsageTree TreeFiller::StartTree(std::string rootPath) {
  UsageTree tree;
  auto& s = *tree.storage_;
  s.rootPath = std::move(rootPath);
  // The root has to be the first entry and own the first folder record. Its parent stays kNoEntry,
  // which ends the climb in AddUp.
  Entry& root = s.entries.Append();
  root.kind = EntryKind::kFolder;
  root.unitsOrFolder = 0;
  s.folders.Append();
  return tree;
}

// Batches must enter in the order Scanner::Deliver queued them, none left out. Deliver numbers the
// children ahead of time and gives those numbers to the subfolder tasks, while here an entry's
// index is just the tree's size: after a root with 3 children (entries 1 to 3), the next batch's
// children start at 4. Out of order, `batch.folder` would name the wrong entry.
void TreeFiller::Add(UsageTree& tree, const FolderBatch& batch) {
  auto& s = *tree.storage_;
  Entry& folderEntry = s.entries[batch.folder];
  // Replaces the problem but keeps the other flags, so a folder removed while it was being read
  // stays removed. A folder that failed to read counts as listed too.
  folderEntry.flags = static_cast<std::uint8_t>((folderEntry.flags & ~kProblemMask) | kListed |
                                                static_cast<std::uint8_t>(batch.problem));
  const std::uint32_t folderRecord = folderEntry.unitsOrFolder;
  s.folders[folderRecord].firstChild = static_cast<EntryIndex>(s.entries.Size());
  s.folders[folderRecord].childCount = static_cast<std::uint32_t>(batch.children.size());
  // The scanner fills in own sizes for the root alone; another folder's own size came in with its
  // parent's batch.
  std::uint64_t allocated = batch.ownAllocatedBytes, apparent = batch.ownApparentBytes, files = 0;
  std::size_t nameAt = 0;
  for (const ListedChild& child : batch.children) {
    const auto index = static_cast<EntryIndex>(s.entries.Size());
    Entry& entry = s.entries.Append();
    entry.parent = batch.folder;
    entry.nameLength = child.nameLength;
    entry.nameOffset = s.AddName(std::string_view(batch.names).substr(nameAt, child.nameLength));
    nameAt += child.nameLength;
    entry.kind = child.kind;
    entry.flags =
        static_cast<std::uint8_t>(static_cast<std::uint8_t>(child.problem) | (child.countedFile ? kCountedFile : 0));
    if (child.kind == EntryKind::kFolder) {
      entry.unitsOrFolder = static_cast<std::uint32_t>(s.folders.Size());
      Folder& folder = s.folders.Append();
      // The record starts with the folder's own size, because the climb below begins at its
      // parent. The folder's own batch later adds only its contents.
      folder.allocated = child.allocatedBytes;
      folder.apparent = child.apparentBytes;
    } else {
      entry.apparent = child.apparentBytes;
      // Must follow the assignment of `flags` above, which would wipe the kBigAllocation bit this
      // may set.
      s.SetAllocated(index, entry, child.allocatedBytes);
    }
    allocated += child.allocatedBytes;
    apparent += child.apparentBytes;
    files += child.countedFile ? 1 : 0;
  }
  s.AddUp(batch.folder, static_cast<std::int64_t>(allocated), static_cast<std::int64_t>(apparent),
          static_cast<std::int64_t>(files));
}

}  // namespace scan
