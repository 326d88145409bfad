#include "drives/reader.h"

#include <utility>

#include "drives/mountinfo.h"
#include "platform/background_thread.h"

namespace drives {

DriveReader::DriveReader(std::shared_ptr<platform::DriveCalls> calls, std::shared_ptr<const ReaderClock> clock)
    : calls_(std::move(calls)), ledger_(std::make_shared<DriveLedger>(std::move(clock))) {}

// Readers between calls end at once; the wait lets them, so the process ends
// with none of them running. One stuck in a call is not waited for.
DriveReader::~DriveReader() {
  ledger_->Stop();
  ledger_->WaitForIdleReadersToEnd(kFigureDeadline);
}

const std::vector<Drive>& DriveReader::Refresh() {
  // The first reader starts with the first refresh, once the window is set up:
  // a process that forks while another thread allocates may hand the child a
  // locked heap (the toolkit forks helpers while it sets up its first window).
  if (firstRefresh_) {
    firstRefresh_ = false;
    running_ = StartReader();
    while (running_ && !ledger_->WaitForFirstRound()) running_ = StartReader();
  }
  if (ledger_->TakeLatest(latest_)) running_ = StartReader();
  return latest_;
}

void DriveReader::SetTicker(std::function<void()> tick) { ledger_->SetTicker(std::move(tick)); }

void DriveReader::DrivesMayHaveChanged() { calls_->DrivesMayHaveChanged(); }

// A reader rounds once a second until it is replaced or stopped. It holds shares
// of the ledger and the calls, so a stuck one may outlive the drive reader. It
// counts as running from here until its work is done with (or not started).
bool DriveReader::StartReader() {
  auto counted = std::make_shared<const DriveLedger::ReaderPresence>(ledger_);
  return platform::StartBackgroundThread("drive reader", [counted, calls = calls_, generation = ledger_->Current()] {
    DriveLedger& ledger = counted->Ledger();
    while (ledger.ReadRound(*calls, generation) && ledger.WaitForNextRound(generation)) {
    }
  });
}

std::unique_ptr<platform::DriveCalls> MakeSystemDriveCalls() {
  return platform::MakeSystemDriveCalls(&mountinfo::DriveMountPoints);
}

std::unique_ptr<DriveSource> MakeSystemDriveSource() {
  return std::make_unique<DriveReader>(MakeSystemDriveCalls(), SteadyReaderClock());
}

}  // namespace drives
