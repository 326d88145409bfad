#pragma once
// A scan of one folder and everything below it on the same file system, run by
// a bounded pool of scanning threads, never on the window thread. Each folder
// read is handed over as a batch; the window thread puts the batches into its
// tree with Poll, so the view fills while the scan runs and reads the tree
// without locks. The scan never leaves the file system it starts on (another
// file system mounted inside is an entry of kind kMount, not entered; on Windows
// no reparse point is followed), follows no symbolic link, counts a file with
// several hard links once, and keeps a folder it cannot read as an entry with
// its reason.
//
// A drive that stops answering freezes nothing: Poll and Progress never wait
// for a scanning thread, and Cancel waits no longer than the drive reader's
// deadline for a thread stuck in the system; such a thread delivers nothing and
// ends on its own when the call returns.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "scan/usage_tree.h"

namespace scan {

struct ScanProgress {
  std::uint64_t files = 0;              // files in the tree so far
  std::uint64_t allocatedBytes = 0;     // their allocated bytes
  EntryIndex currentFolder = kNoEntry;  // the folder read last (in the tree), or none yet
  bool finished = false;                // every folder read and put into the tree
};

class Scanner {
 public:
  // Called on a scanning thread when a batch waits and none did since the last
  // Poll (and once when the scan ends), and in Poll when it left part of what
  // arrived for the next one: a front end then posts a poll to its window
  // thread. It must not wait for the window thread.
  using Ticker = std::function<void()>;

  // Starts scanning `rootPath` (bytes; on Windows UTF-8, for example "C:\\")
  // with at most `maxThreads` threads (0: as many as the machine has cores).
  // The tree gets the root entry at once; a root that cannot be read is that
  // entry with its problem, and the scan is finished at the first Poll.
  explicit Scanner(std::string rootPath, Ticker ticker = {}, unsigned maxThreads = 0);
  // Cancels.
  ~Scanner();
  Scanner(const Scanner&) = delete;
  Scanner& operator=(const Scanner&) = delete;

  // The window thread's tree. Remove may be called on it during the scan.
  UsageTree& Tree();
  const UsageTree& Tree() const;

  // Puts the batches that have arrived into the tree, as many as take a few
  // milliseconds (the ticker asks for the rest); true when the tree changed.
  // Never waits for a scanning thread. Window thread only.
  bool Poll();
  // Blocks until a batch waits or the scan has ended: for the command line,
  // never for a window thread.
  void WaitForBatches();
  ScanProgress Progress() const;

  // Stops the scan: once it returns, no batch reaches the tree and every
  // scanning thread has ended (save one stuck in a system call past the drive
  // reader's deadline, which ends without delivering when the call returns).
  // A cancelled scan is finished; cancelling again changes nothing.
  void Cancel();
  // Scanning threads that have not ended (for tests and the benchmark).
  std::size_t RunningThreads() const;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  UsageTree tree_;
  EntryIndex currentFolder_ = kNoEntry;
  bool finished_ = false;
  bool cancelled_ = false;
};

}  // namespace scan
