#pragma once
// The system's drives read off the window thread. From the first refresh on, a
// reader thread asks every drive for its figures once a second and keeps the
// latest in a ledger; a refresh takes them from there without a system call and
// without waiting, except the first, which waits for the first round so that the
// first layout shows every drive that answers within the deadline. The ledger
// ticks the refresh when a round brings something new. A drive stuck in its call
// counts as unreadable from the deadline on; its reader is left to it and a
// fresh one reads the others. The threads are never joined, so closing never
// waits for a drive.

#include <memory>
#include <vector>

#include "drives/drives.h"
#include "drives/ledger.h"
#include "platform/drives_system.h"

namespace drives {

// The system's calls for the drives, counting as drives the mounts the rule of
// drives/mountinfo.h finds.
std::unique_ptr<platform::DriveCalls> MakeSystemDriveCalls();

class DriveReader final : public DriveSource {
 public:
  DriveReader(std::shared_ptr<platform::DriveCalls> calls, std::shared_ptr<const ReaderClock> clock);
  ~DriveReader() override;
  DriveReader(const DriveReader&) = delete;
  DriveReader& operator=(const DriveReader&) = delete;

  const std::vector<Drive>& Refresh() override;
  void SetTicker(std::function<void()> tick) override;

 private:
  bool StartReader();

  std::shared_ptr<platform::DriveCalls> calls_;
  std::shared_ptr<DriveLedger> ledger_;
  std::vector<Drive> latest_;
  bool running_ = false;  // a reader is in charge (false only when no thread could start)
  bool firstRefresh_ = true;
};

}  // namespace drives
