#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/guarded_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

platform::FilePath PathOf(const fs::path& path) { return path.native(); }

// What a read finds at a name: a file within the bound or at it, one beyond,
// a folder, nothing.
TEST(GuardedFile, ReadTakesOnlyARegularFileWithinTheBound) {
  const test::TempDir dir;
  dir.Write("small", "0123456789");
  fs::create_directory(dir.Path() / "folder");
  using Load = platform::GuardedRead::Load;
  const struct {
    const char* name;
    std::size_t limit;
    Load load;
    const char* reason;
  } cases[] = {
      {"small", 10, Load::Read, ""},
      {"small", 9, Load::Refused, "it is larger than 9 bytes"},
      {"folder", 100, Load::Refused, ""},
      {"missing", 100, Load::Missing, ""},
  };
  for (const auto& row : cases) {
    const platform::GuardedRead read = platform::ReadGuardedFile(PathOf(dir.Path() / row.name), row.limit);
    EXPECT_EQ(read.load, row.load) << row.name << " " << row.limit;
    if (row.load == Load::Read) {
      EXPECT_EQ(read.bytes, "0123456789");
    }
    if (row.load == Load::Refused) {
      EXPECT_FALSE(read.reason.empty()) << row.name;
    }
    if (*row.reason != '\0') {
      EXPECT_EQ(read.reason, row.reason);
    }
  }
}

// A replacement leaves the new bytes and nothing beside them; a folder at the
// name is left as it is.
TEST(GuardedFile, ReplaceSwapsInAWholeFileAndLeavesAFolderAlone) {
  const test::TempDir dir;
  dir.Write("file", "old\n");
  dir.Write("file.new", "left by a killed write");
  ASSERT_TRUE(platform::ReplaceGuardedFile(PathOf(dir.Path() / "file"), "new\n").done);
  EXPECT_EQ(dir.Read("file"), "new\n");
  EXPECT_FALSE(fs::exists(dir.Path() / "file.new"));

  fs::create_directory(dir.Path() / "folder");
  const platform::GuardedWrite refused = platform::ReplaceGuardedFile(PathOf(dir.Path() / "folder"), "x");
  EXPECT_FALSE(refused.done);
  EXPECT_FALSE(refused.reason.empty());
  EXPECT_TRUE(fs::is_directory(dir.Path() / "folder"));
  EXPECT_FALSE(fs::exists(dir.Path() / "folder.new"));
}

// Appends make the file, add whole lines, and stop at the bound with the file
// as it was.
TEST(GuardedFile, AppendAddsWholeLinesUpToTheBound) {
  const test::TempDir dir;
  const platform::FilePath file = PathOf(dir.Path() / "lines");
  ASSERT_TRUE(platform::AppendGuardedLines(file, "one\n", 8).done);
  ASSERT_TRUE(platform::AppendGuardedLines(file, "two\n", 8).done);
  const platform::GuardedWrite beyond = platform::AppendGuardedLines(file, "three\n", 8);
  EXPECT_FALSE(beyond.done);
  EXPECT_EQ(beyond.reason, "it would grow beyond 8 bytes");
  EXPECT_EQ(dir.Read("lines"), "one\ntwo\n");
}

}  // namespace
