#include "scan/scanner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/background_thread.h"
#include "platform/folder_listing.h"
#include "scan/tree_filler.h"

namespace scan {

namespace {

// Entries one Poll puts into the tree at most, so that a window thread that
// polls seldom is not held long by what piled up meanwhile.
constexpr std::size_t kPollBudget = 32768;

// As long as the drive reader waits for a drive before it counts as hanging.
constexpr std::chrono::milliseconds kStuckCallWait{500};

// A drive that takes this long for one folder answers slowly: more threads
// would only queue up at it, so the scan goes on with a few.
constexpr std::chrono::milliseconds kSlowFolder{250};
constexpr unsigned kThreadsOnASlowDrive = 2;

ReadProblem ProblemOf(platform::ListingProblem problem) {
  switch (problem) {
    case platform::ListingProblem::kNone:
      return ReadProblem::kNone;
    case platform::ListingProblem::kAccessDenied:
      return ReadProblem::kAccessDenied;
    case platform::ListingProblem::kVanished:
      return ReadProblem::kVanished;
    case platform::ListingProblem::kNotAFolder:
      return ReadProblem::kNotAFolder;
    case platform::ListingProblem::kOther:
      break;
  }
  return ReadProblem::kOther;
}

EntryKind KindOf(const platform::ListedEntry& entry) {
  switch (entry.kind) {
    case platform::ListedKind::kFolder:
      return entry.otherVolume ? EntryKind::kMount : EntryKind::kFolder;
    case platform::ListedKind::kFile:
      return EntryKind::kFile;
    case platform::ListedKind::kLink:
      return EntryKind::kLink;
    case platform::ListedKind::kOther:
      break;
  }
  return EntryKind::kOther;
}

std::string ChildPath(const std::string& folder, std::string_view name) {
  std::string path;
  path.reserve(folder.size() + 1 + name.size());
  path = folder;
  if (path.empty() || path.back() != platform::kScanPathSeparator) path += platform::kScanPathSeparator;
  path += name;
  return path;
}

}  // namespace

struct Scanner::Shared : std::enable_shared_from_this<Shared> {
  struct FolderTask {
    EntryIndex folder;
    std::string path;
  };

  std::mutex lock;
  std::condition_variable workWaits;   // scanning threads wait for folders
  std::condition_variable batchWaits;  // WaitForBatches and Cancel wait here
  std::vector<FolderTask> tasks;       // folders to read, the latest found first
  std::deque<FolderBatch> batches;     // read, not yet taken by the window thread
  std::deque<FolderBatch> taken;       // taken, not yet in the tree (window thread only)
  EntryIndex nextIndex = kRootEntry + 1;
  std::uint64_t volume = 0;
  unsigned maxThreads = 1;
  unsigned running = 0;  // threads started that have not ended
  unsigned reading = 0;  // threads reading a folder
  unsigned waiting = 0;  // threads waiting for a folder to read
  bool ended = false;    // every folder read, or cancelled
  bool ticked = false;   // the ticker was called and no Poll has followed
  std::atomic<bool> cancelled{false};
  Ticker ticker;

  // Files with further names already counted, by file id (the scan keeps to one volume).
  std::mutex linksLock;
  std::unordered_set<std::uint64_t> countedLinks;

  bool CountOnce(std::uint64_t fileId) {
    std::lock_guard guard(linksLock);
    return countedLinks.insert(fileId).second;
  }

  // With `lock` held: a thread more when more folders wait than threads do.
  void StartThreadIfNeeded() {
    if (tasks.size() <= waiting || running >= maxThreads) return;
    auto self = shared_from_this();
    ++running;
    if (!platform::StartBackgroundThread("sw-scan", [self] { self->Work(); })) --running;
  }

  // With `lock` held: the window thread hears of waiting batches once until it polls.
  void Tick(bool firstWaiting) {
    if (firstWaiting || ended) batchWaits.notify_all();
    if (ticked || !ticker) return;
    ticked = true;
    ticker();
  }

  void Work() {
    std::unique_lock guard(lock);
    for (;;) {
      ++waiting;
      workWaits.wait(guard, [this] { return ended || !tasks.empty(); });
      --waiting;
      if (ended) break;
      if (running > maxThreads) {
        // One thread fewer; the wake-up this one took goes to another.
        workWaits.notify_one();
        break;
      }
      FolderTask task = std::move(tasks.back());
      tasks.pop_back();
      ++reading;
      guard.unlock();
      const auto started = std::chrono::steady_clock::now();
      FolderBatch batch = Read(task);
      const bool slow = std::chrono::steady_clock::now() - started > kSlowFolder;
      guard.lock();
      --reading;
      if (slow) maxThreads = std::min(maxThreads, kThreadsOnASlowDrive);
      if (ended) break;
      Deliver(task, std::move(batch));
    }
    --running;
    batchWaits.notify_all();
  }

  // With `lock` held: hands the batch over and queues its subfolders.
  void Deliver(const FolderTask& task, FolderBatch batch) {
    const EntryIndex first = nextIndex;
    nextIndex += static_cast<EntryIndex>(batch.children.size());
    std::size_t nameAt = 0;
    const std::size_t tasksBefore = tasks.size();
    for (std::size_t k = 0; k < batch.children.size(); ++k) {
      const ListedChild& child = batch.children[k];
      if (child.kind == EntryKind::kFolder && child.problem == ReadProblem::kNone)
        tasks.push_back({first + static_cast<EntryIndex>(k),
                         ChildPath(task.path, std::string_view(batch.names).substr(nameAt, child.nameLength))});
      nameAt += child.nameLength;
    }
    const bool firstWaiting = batches.empty();
    batches.push_back(std::move(batch));
    if (tasks.empty() && reading == 0) {
      ended = true;
      workWaits.notify_all();
    } else {
      // One waiting thread for each new folder; this thread takes one itself.
      const std::size_t added = tasks.size() - tasksBefore;
      for (std::size_t k = 1; k < added && k <= waiting; ++k) workWaits.notify_one();
      StartThreadIfNeeded();
    }
    Tick(firstWaiting);
  }

  FolderBatch Read(const FolderTask& task) {
    FolderBatch batch;
    batch.folder = task.folder;
    if (task.folder == kRootEntry) {
      const platform::ScanRoot root = platform::InspectScanRoot(task.path);
      batch.problem = ProblemOf(root.problem);
      if (batch.problem != ReadProblem::kNone) return batch;
      volume = root.volume;  // read before any other folder is queued
      batch.ownAllocatedBytes = root.allocatedBytes;
      batch.ownApparentBytes = root.apparentBytes;
    }
    BatchBuilder builder(*this, batch);
    batch.problem = ProblemOf(platform::ListFolder(task.path, volume, builder));
    return batch;
  }

  class BatchBuilder final : public platform::ListingVisitor {
   public:
    BatchBuilder(Shared& shared, FolderBatch& batch) : shared_(shared), batch_(batch) {}
    bool Entry(const platform::ListedEntry& entry) override {
      ListedChild child;
      child.kind = KindOf(entry);
      child.problem = ProblemOf(entry.problem);
      // Another file system is not counted (du -x leaves its mount point out too).
      if (child.kind != EntryKind::kMount) {
        const bool first = !entry.mayHaveOtherLinks || shared_.CountOnce(entry.fileId);
        if (first) {
          child.allocatedBytes = entry.allocatedBytes;
          child.apparentBytes = entry.apparentBytes;
        }
        child.countedFile = first && child.kind != EntryKind::kFolder;
      }
      child.nameLength = static_cast<std::uint16_t>(entry.name.size());
      batch_.children.push_back(child);
      batch_.names.append(entry.name);
      return !shared_.cancelled.load(std::memory_order_relaxed);
    }

   private:
    Shared& shared_;
    FolderBatch& batch_;
  };
};

Scanner::Scanner(std::string rootPath, Ticker ticker, unsigned maxThreads)
    : shared_(std::make_shared<Shared>()), tree_(TreeFiller::StartTree(rootPath)) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  shared_->maxThreads = maxThreads == 0 ? cores : std::min(maxThreads, cores);
  shared_->ticker = std::move(ticker);
  std::lock_guard guard(shared_->lock);
  shared_->tasks.push_back({kRootEntry, std::move(rootPath)});
  shared_->StartThreadIfNeeded();
  if (shared_->running == 0) {
    // No thread to be had: the scan ends with the root unread.
    FolderBatch batch;
    batch.problem = ReadProblem::kOther;
    shared_->tasks.clear();
    shared_->batches.push_back(std::move(batch));
    shared_->ended = true;
  }
}

Scanner::~Scanner() { Cancel(); }

UsageTree& Scanner::Tree() { return tree_; }
const UsageTree& Scanner::Tree() const { return tree_; }

bool Scanner::Poll() {
  std::deque<FolderBatch>& taken = shared_->taken;
  bool ended;
  {
    std::lock_guard guard(shared_->lock);
    if (cancelled_) return false;
    for (FolderBatch& batch : shared_->batches) taken.push_back(std::move(batch));
    shared_->batches.clear();
    shared_->ticked = false;
    ended = shared_->ended;
  }
  const bool changed = !taken.empty();
  for (std::size_t entries = 0; !taken.empty() && entries < kPollBudget; taken.pop_front()) {
    TreeFiller::Add(tree_, taken.front());
    currentFolder_ = taken.front().folder;
    entries += taken.front().children.size() + 1;
  }
  finished_ = ended && taken.empty();
  // What is left waits for the next Poll, which the window thread is asked for.
  if (!taken.empty() && shared_->ticker) shared_->ticker();
  return changed;
}

void Scanner::WaitForBatches() {
  std::unique_lock guard(shared_->lock);
  shared_->batchWaits.wait(guard,
                           [this] { return !shared_->taken.empty() || !shared_->batches.empty() || shared_->ended; });
}

ScanProgress Scanner::Progress() const {
  ScanProgress progress;
  progress.files = tree_.Files(kRootEntry);
  progress.allocatedBytes = tree_.AllocatedBytes(kRootEntry);
  progress.currentFolder = currentFolder_;
  progress.finished = cancelled_ || finished_;
  return progress;
}

void Scanner::Cancel() {
  std::unique_lock guard(shared_->lock);
  if (cancelled_) return;
  cancelled_ = true;
  shared_->cancelled = true;
  shared_->ended = true;
  shared_->tasks.clear();
  shared_->batches.clear();
  shared_->taken.clear();
  shared_->workWaits.notify_all();
  // Threads between calls end at once; one stuck in a call to a drive that
  // does not answer is left to end on its own.
  shared_->batchWaits.wait_for(guard, kStuckCallWait, [this] { return shared_->running == 0; });
}

std::size_t Scanner::RunningThreads() const {
  std::lock_guard guard(shared_->lock);
  return shared_->running;
}

}  // namespace scan
