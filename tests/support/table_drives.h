#pragma once
// Drives fixed by the test (or the benchmark) instead of the machine's.

#include <utility>
#include <vector>

#include "drives/drives.h"

namespace test {

// A table of drives that its owner can change at any time; like the system's
// drives, a change is seen from the next refresh on.
class TableDriveSource final : public drives::DriveSource {
 public:
  TableDriveSource() = default;
  explicit TableDriveSource(std::vector<drives::Drive> drives) : table_(std::move(drives)) {}

  void SetDrives(std::vector<drives::Drive> drives) { table_ = std::move(drives); }
  std::vector<drives::Drive>& Drives() { return table_; }

  const std::vector<drives::Drive>& Refresh() override {
    refreshed_ = table_;
    return refreshed_;
  }

 private:
  std::vector<drives::Drive> table_;
  std::vector<drives::Drive> refreshed_;
};

}  // namespace test
