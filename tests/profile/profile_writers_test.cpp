// Writers of one settings file in several processes: one at a time, none lost,
// and a writer killed mid-write leaves a whole file. POSIX only: the Windows
// functions keep their own order of writers.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "profile/profile.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 10;

class ProfileWritersTest : public ::testing::Test {
 protected:
  std::string Path() const { return (dir_.Path() / "test.ini").string(); }

  std::vector<std::string> FolderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) names.push_back(entry.path().filename().string());
    std::ranges::sort(names);
    return names;
  }

  test::TempDir dir_;
};

std::string Get(const std::string& path, const std::string& key) {
  std::string buffer(64, '\0');
  return buffer.substr(0, profile::GetPrivateProfileStringA("S", key, "0", buffer, path));
}

// Sets `key` to 1, 2, ... `count`, checking before each write that the one
// before is still there; the number of writes that failed or were lost.
int CountUp(const std::string& path, const std::string& key, int count) {
  int faults = 0;
  for (int i = 1; i <= count; ++i) {
    if (Get(path, key) != std::to_string(i - 1)) ++faults;
    if (!profile::WritePrivateProfileStringA("S", key, std::to_string(i), path)) ++faults;
  }
  return faults;
}

int ExitStatus(pid_t child) {
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProfileWritersTest, TwoProcessesWritingDifferentKeysLoseNoWrite) {
  constexpr int kWrites = 1000;
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) ::_exit(CountUp(Path(), "b", kWrites) == 0 ? 0 : 1);
  EXPECT_EQ(CountUp(Path(), "a", kWrites), 0);
  EXPECT_EQ(ExitStatus(child), 0);
  EXPECT_EQ(Get(Path(), "a"), std::to_string(kWrites));
  EXPECT_EQ(Get(Path(), "b"), std::to_string(kWrites));
}

// The file as the writers below leave it between writes: the header and every
// key in order, each line whole with its CR LF.
bool IsWhole(const std::string& bytes) {
  std::string rest = bytes;
  if (!rest.starts_with("[S]\r\n")) return false;
  rest.erase(0, 5);
  for (int key = 0; key < kKeys; ++key) {
    const std::string name = "k" + std::to_string(key) + "=";
    const auto end = rest.find("\r\n");
    if (!rest.starts_with(name) || end == std::string::npos || end == name.size()) return false;
    const std::string value = rest.substr(name.size(), end - name.size());
    if (!std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; })) return false;
    rest.erase(0, end + 2);
  }
  return rest.empty();
}

TEST_F(ProfileWritersTest, WriterKilledMidWriteLeavesAWholeFileAndOneTemporaryFileAtMost) {
  std::string initial = "[S]\r\n";
  for (int key = 0; key < kKeys; ++key) initial += "k" + std::to_string(key) + "=0\r\n";
  dir_.Write("test.ini", initial);
  for (int round = 0; round < 300; ++round) {
    // Killed during a later write, after one to three have ended.
    const int got = test::KillDuringWrites(round, [&](int i) {
      profile::WritePrivateProfileStringA("S", "k" + std::to_string(i % kKeys), std::to_string(round * 100 + i),
                                          Path());
      return true;
    });
    ASSERT_GT(got, 0) << "round " << round << ": the writer ended no write";
    const std::string bytes = dir_.Read("test.ini");
    ASSERT_TRUE(IsWhole(bytes)) << "round " << round << ":\n" << bytes;
    ASSERT_LE(FolderEntries().size(), 2u) << "round " << round;
  }
  // The next write takes the left temporary file over.
  ASSERT_TRUE(profile::WritePrivateProfileStringA("S", "k0", "1", Path()));
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileWritersTest, WriterThatCannotGetTheLockFails) {
  dir_.Write("test.ini", "[S]\r\nk=v\r\n");
  // Another writer in the middle of a write holds the lock on the temporary file.
  const int held = ::open((Path() + ".~new.tmp").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_FALSE(profile::WritePrivateProfileStringA("S", "k", "w", Path()));
  EXPECT_EQ(dir_.Read("test.ini"), "[S]\r\nk=v\r\n");
  EXPECT_TRUE(profile::WritePrivateProfileStringA("S", "k", "v", Path()));  // nothing to change: no lock needed
  ::close(held);
  EXPECT_TRUE(profile::WritePrivateProfileStringA("S", "k", "w", Path()));
  EXPECT_EQ(dir_.Read("test.ini"), "[S]\r\nk=w\r\n");
  EXPECT_EQ(FolderEntries(), std::vector<std::string>{"test.ini"});
}

TEST_F(ProfileWritersTest, TemporaryFilesOfKilledOlderWritersAreRemoved) {
  dir_.Write("test.ini", "[S]\r\nk=v\r\n");
  for (const char* name : {"test.ini.~123-0.tmp", "test.ini.~4567-12.tmp", "other.ini.~1-0.tmp", "test.ini.~x-0.tmp"}) {
    dir_.Write(name, "[S]\r\nk=");
  }
  ASSERT_TRUE(profile::WritePrivateProfileStringA("S", "k", "w", Path()));
  EXPECT_EQ(FolderEntries(), (std::vector<std::string>{"other.ini.~1-0.tmp", "test.ini", "test.ini.~x-0.tmp"}));
}

}  // namespace

#endif
