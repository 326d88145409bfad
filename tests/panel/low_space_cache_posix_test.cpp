// The warnings over the real cache folder when a hostile or unlucky desktop has
// put something else than the program's own files there. Each case runs in a
// child with a mount namespace of its own (read-only and tiny mounts for root
// as for anyone), starts the warnings, takes three minutes' samples and reports
// what stderr said and what the history holds; the system file a link points
// to stands in a temporary folder. A case that hung or ran out of memory would
// not come back.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "panel/low_space_warnings.h"
#include "settings/settings.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/other_account.h"
#include "tests/support/temp_dir.h"
#include "warnings/warning_cache.h"

namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kStart = 1'800'000'000;  // seconds of the fake clock
constexpr double kGB = 1024.0 * 1024 * 1024;
constexpr const char* kPasswd = "root:x:0:0:root:/root:/bin/sh\n";

// The drive name that makes the first history (header and one sample) end
// just short of a memory page, so that the next sample crosses into a page a
// full file system no longer has.
std::string PageFillingName() {
  const std::size_t line = std::string("\t30000000\t20480\n").size();
  return std::string(4090 - warnings::HistoryHeader().size() - line, 'd');
}

struct HostileCase {
  const char* name;
  std::function<void(const fs::path& root, const fs::path& cache)> setUp;  // in the child, as root
  const char* said;  // what stderr says about the history; empty: nothing skipped
  bool fullDisk = false;
  bool asAnotherAccount = false;
  bool othersFiles = false;  // makes entries of another account, which needs root
};

void PrintTo(const HostileCase& hostile, std::ostream* out) { *out << hostile.name; }

void Owned(const fs::path& path, uid_t owner) { ASSERT_EQ(::lchown(path.c_str(), owner, owner), 0) << path; }

// A history with 100,000 drives, a sample each.
std::string ManyDrives() {
  std::string bytes(warnings::HistoryHeader());
  for (int drive = 0; drive < 100'000; ++drive) bytes += "/media/d" + std::to_string(drive) + "\t29999999\t100\n";
  return bytes;
}

const HostileCase kCases[] = {
    {"NamedPipe",
     [](const fs::path&, const fs::path& cache) { ::mkfifo((cache / "free-space-history").c_str(), 0600); },
     "free-space-history: it is not a regular file"},
    {"LinkToADevice",
     [](const fs::path&, const fs::path& cache) { fs::create_symlink("/dev/zero", cache / "free-space-history"); },
     "free-space-history: it is a symbolic link"},
    {"LinkToTheUsersOwnSystemFile",
     [](const fs::path& root, const fs::path& cache) {
       fs::create_symlink(root / "etc/passwd", cache / "free-space-history");
     },
     "free-space-history: it is a symbolic link"},
    {"LinkToASystemFileAsAUser",
     [](const fs::path& root, const fs::path& cache) {
       fs::create_symlink(root / "etc/passwd", cache / "free-space-history");
       Owned(cache / "free-space-history", test::kOtherUid);
     },
     "free-space-history: it is a symbolic link", false, true},
    {"AnotherAccountsFile",
     [](const fs::path&, const fs::path& cache) {
       std::ofstream(cache / "free-space-history") << warnings::HistoryHeader();
       Owned(cache / "free-space-history", test::kOtherUid);
     },
     "free-space-history: it belongs to another account", false, false, true},
    {"AnotherAccountsFolder", [](const fs::path&, const fs::path& cache) { Owned(cache, test::kOtherUid); },
     "free-space-history: its folder belongs to another account", false, false, true},
    {"ReadOnlyFolder", [](const fs::path&, const fs::path& cache) { ASSERT_TRUE(test::MountReadOnly(cache)); },
     "free-space-history: Read-only file system"},
    {"FullDisk",
     [](const fs::path&, const fs::path& cache) {
       ASSERT_EQ(::mount("tmpfs", cache.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k,mode=0700"), 0);
     },
     "free-space-history: No space left on device", true},
    {"HugeFile",
     [](const fs::path&, const fs::path& cache) {
       std::ofstream(cache / "free-space-history") << warnings::HistoryHeader();
       fs::resize_file(cache / "free-space-history", 100 << 20);
     },
     "free-space-history: it is larger than 4194304 bytes"},
    {"ManyDrives",
     [](const fs::path&, const fs::path& cache) { std::ofstream(cache / "free-space-history") << ManyDrives(); }, ""},
    {"MinuteOutOfRange",
     [](const fs::path&, const fs::path& cache) {
       std::ofstream(cache / "free-space-history") << warnings::HistoryHeader() << "/home\t-9223372036854775808\t100\n";
     },
     "discarded the broken cache file free-space-history"},
};

class HostileCacheEntry : public ::testing::TestWithParam<HostileCase> {
 protected:
  // In the child: the case's entry, then the warnings' start and three
  // minutes; stderr goes to a file of the test's.
  int Run() {
    const HostileCase& hostile = GetParam();
    const fs::path cache = root.Path() / "cache/spacewarden";
    fs::create_directories(cache);
    fs::permissions(cache, fs::perms::owner_all);
    root.Write("etc/passwd", kPasswd);
    hostile.setUp(root.Path(), cache);
    if (::testing::Test::HasFailure()) return 2;
    if (hostile.asAnotherAccount) {
      Owned(root.Path() / "cache", test::kOtherUid);
      Owned(cache, test::kOtherUid);
      ::chmod(root.Path().c_str(), 0755);
      root.Write("stderr", "");
      Owned(root.Path() / "stderr", test::kOtherUid);
      const pid_t child = test::StartAsAnotherAccount([] {}, [&] { return Sample(cache); });
      return test::ExitCodeOf(child);
    }
    return Sample(cache);
  }

  int Sample(const fs::path& cache) {
    ::setenv("XDG_CACHE_HOME", (root.Path() / "cache").c_str(), 1);
    if (std::freopen((root.Path() / "stderr").c_str(), "w", stderr) == nullptr) return 3;
    std::int64_t now = kStart;
    const settings::typSetting setting;
    panel::LowSpaceWarnings warnings(setting, panel::UserCacheFiles(), [&] { return now; });
    const std::vector<drives::Drive> drives = {{rt::FromUtf8(PageFillingName()), true, 20 * kGB, 60 * kGB}};
    warnings.Tick(drives);
    if (GetParam().fullDisk) {
      // Whatever room is left goes to another file.
      std::ofstream filler(cache / "filler");
      for (const std::string block(4096, 'x'); filler.write(block.data(), block.size());) {
      }
    }
    for (int minute = 1; minute <= 2; ++minute) {
      now += 60;
      warnings.Tick(drives);
    }
    std::fflush(stderr);
    // What the history holds now, for the parent to see past this namespace's mounts.
    std::ostringstream bytes;
    if (fs::is_regular_file(fs::symlink_status(cache / "free-space-history"))) {
      bytes << std::ifstream(cache / "free-space-history", std::ios::binary).rdbuf();
    }
    std::ofstream(root.Path() / "history", std::ios::binary) << bytes.str();
    return 0;
  }

  test::TempDir root;
};

TEST_P(HostileCacheEntry, StartsSaysWhatItSkippedAndWritesNothingElse) {
  const HostileCase& hostile = GetParam();
  if (hostile.asAnotherAccount) SW_SKIP_WITHOUT_ANOTHER_ACCOUNT();
  if (hostile.othersFiles && ::geteuid() != 0) {
    SW_SKIP(test::Lack::kRoot, "files of another account need root to make");
  }
  const int status = test::RunInPrivateMountNamespace([this] { return Run(); });
  if (status == test::kNoPrivateMountNamespace) GTEST_SKIP() << "no private mount namespace here";
  ASSERT_EQ(status, 0);

  const std::string said = root.Read("stderr");
  if (*hostile.said == '\0') {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_NE(said.find(hostile.said), std::string::npos) << said;
    // Once, however many minutes it is met.
    EXPECT_EQ(said.find(hostile.said), said.rfind(hostile.said)) << said;
  }
  EXPECT_EQ(root.Read("etc/passwd"), kPasswd);
  for (const auto& entry : fs::recursive_directory_iterator(root.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_FALSE(name.ends_with(".new")) << entry.path();
  }
  if (hostile.fullDisk) {
    // The minute that did not fit is not there in part: whole lines that read back.
    const auto histories = warnings::ParseHistory(root.Read("history"));
    ASSERT_TRUE(histories);
    ASSERT_EQ(histories->size(), 1u);
    EXPECT_EQ(histories->front().second.Samples().size(), 1u);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HostileCacheEntry, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& row) { return std::string(row.param.name); });

}  // namespace
