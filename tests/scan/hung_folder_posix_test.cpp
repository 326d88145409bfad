// A folder that stops answering, on a real FUSE file system: the scan's other
// entries arrive, Poll goes on answering, Cancel returns with the thread stuck
// in the folder left to it, and when the folder answers at last that thread ends
// without delivering anything.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "scan/scanner.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/skip.h"
#include "tests/support/temp_dir.h"

namespace scan {
namespace {

namespace fs = std::filesystem;

// Waits for what another process does (the file system's mount, a thread's
// end); false when it has not happened after a minute.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int tries = 0; tries < 6000; ++tries) {
    if (condition()) return true;
    ::usleep(10000);
  }
  return false;
}

dev_t DeviceOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

// The steps of the test, each with the exit code that says it failed.
enum Step : int {
  kAllWell = 0,
  kNoFuseMount = 9,
  kNotMounted = 10,
  kRootNotListed,
  kFinishedWhileHung,
  kThreadsLeft,
  kDeliveredAfterCancel,
  kStuckThreadStayed,
};

TEST(ScannerOnAHungFolder, CancelReturnsAndTheStuckThreadDeliversNothing) {
#ifndef SW_HUNG_FOLDER_FS
  SW_SKIP(test::Lack::kProgram, "built without libfuse3 (libfuse3-dev): no FUSE file system to hang");
#else
  if (::access("/dev/fuse", R_OK | W_OK) != 0) SW_SKIP(test::Lack::kPrivateMountNamespace, "no /dev/fuse here");
  test::TempDir temp;
  const fs::path mount = temp.Path() / "share";
  const fs::path hang = temp.Path() / "hang";
  fs::create_directories(mount);
  std::ofstream(hang) << "";
  const int code = test::RunInPrivateMountNamespace([&]() -> int {
    const pid_t server = ::fork();
    if (server == 0) {
      ::execl(SW_HUNG_FOLDER_FS, SW_HUNG_FOLDER_FS, mount.c_str(), hang.c_str(), nullptr);
      ::_exit(127);
    }
    const dev_t outside = DeviceOf(temp.Path());
    int result = kAllWell;
    bool serverEnded = false;
    const bool mounted = Eventually([&] {
      // A file system that could not mount (no FUSE for this account) ends at once.
      serverEnded = serverEnded || ::waitpid(server, nullptr, WNOHANG) == server;
      return serverEnded || (DeviceOf(mount) != outside && DeviceOf(mount) != 0);
    });
    if (serverEnded) return kNoFuseMount;
    if (!mounted) {
      result = kNotMounted;
    } else {
      Scanner scanner(mount.string(), {}, 4);
      // The root's listing arrives: "file" and "stuck"; the thread that opens
      // "stuck" does not come back (the file system says when it is in the call).
      while (scanner.Tree().Size() < 3) {
        scanner.WaitForBatches();
        scanner.Poll();
      }
      if (scanner.Tree().AllocatedBytes(kRootEntry) != 3 * 4096) result = kRootNotListed;
      const fs::path reached = hang.string() + ".reached";
      if (!Eventually([&] { return fs::exists(reached); })) result = kRootNotListed;
      scanner.Poll();
      if (result == kAllWell && scanner.Progress().finished) result = kFinishedWhileHung;
      scanner.Cancel();
      const std::size_t entries = scanner.Tree().Size();
      // Cancel did not wait for the folder: its thread is still in the call.
      if (result == kAllWell && scanner.RunningThreads() != 1) result = kThreadsLeft;
      fs::remove(hang);
      if (result == kAllWell && !Eventually([&] { return scanner.RunningThreads() == 0; })) result = kStuckThreadStayed;
      if (result == kAllWell && (scanner.Poll() || scanner.Tree().Size() != entries)) result = kDeliveredAfterCancel;
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    return result;
  });
  if (code == test::kNoPrivateMountNamespace)
    SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace to mount a file system in");
  if (code == kNoFuseMount)
    SW_SKIP(test::Lack::kPrivateMountNamespace, "this account may not mount a FUSE file system in its namespace");
  EXPECT_EQ(code, kAllWell) << "10 not mounted, 11 root not listed or the folder not opened, 12 finished while hung, "
                               "13 not one thread left in the hung call, "
                               "14 delivered after cancel, 15 the stuck thread stayed";
#endif
}

}  // namespace
}  // namespace scan
