#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/clock.h"
#include "platform/trash.h"
#include "platform/trash_posix.h"
#include "runtime/error.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/skip.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A .trashinfo as the freedesktop trash reads it: the group line, then Path and
// DeletionDate, each once.
void ExpectValidInfo(const std::string& info, const std::string& encodedPath) {
  const std::regex form(
      "\\[Trash Info\\]\nPath=([^\n]+)\nDeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\n");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(info, match, form)) << info;
  EXPECT_EQ(match[1].str(), encodedPath);
}

class FixedClock {
 public:
  FixedClock() : old_(platform::SetClock([] { return rt::Date::FromParts({2026, 11, 3}, {14, 5, 9}); })) {}
  ~FixedClock() { platform::SetClock(old_); }

 private:
  platform::Clock old_;
};

// The home trash takes what lies on its file system: the file goes to files/,
// its record to info/ with the absolute path (percent-encoded) and the local
// time; a second entry of the same name gets a name of its own; a folder goes
// whole.
TEST(MoveToTrash, HomeTrashKeepsEveryEntryWithItsRecord) {
  const test::TempDir dir;
  const FixedClock clock;
  const std::string data = (dir.Path() / "data").string();
  const test::ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
  const fs::path file = dir.Write("odd name é.txt", "12345");
  const platform::TrashedEntry first = platform::MoveToTrash(file.string());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(first.file, data + "/Trash/files/odd name é.txt");
  EXPECT_EQ(Contents(first.file), "12345");
  EXPECT_EQ(first.info, data + "/Trash/info/odd name é.txt.trashinfo");
  EXPECT_EQ(Contents(first.info), "[Trash Info]\nPath=" + platform::trash::EncodedPath(file.string()) +
                                      "\nDeletionDate=2026-11-03T14:05:09\n");
  ExpectValidInfo(Contents(first.info), platform::trash::EncodedPath(file.string()));
  EXPECT_NE(platform::trash::EncodedPath(file.string()).find("odd%20name%20%C3%A9.txt"), std::string::npos);

  dir.Write("odd name é.txt", "second");
  const platform::TrashedEntry second = platform::MoveToTrash(file.string());
  EXPECT_EQ(second.file, data + "/Trash/files/odd name é.txt.2");
  EXPECT_EQ(Contents(second.file), "second");
  EXPECT_EQ(Contents(first.file), "12345");

  fs::create_directories(dir.Path() / "folder" / "inner");
  dir.Write("folder/inner/kept", "k");
  const platform::TrashedEntry folder = platform::MoveToTrash((dir.Path() / "folder").string());
  EXPECT_EQ(Contents(fs::path(folder.file) / "inner" / "kept"), "k");
  EXPECT_FALSE(fs::exists(dir.Path() / "folder"));
}

// What cannot be trashed stays where it is, with the reason; no record is left.
TEST(MoveToTrash, FailureLeavesEntryAndNoRecord) {
  const test::TempDir dir;
  const std::string data = (dir.Path() / "data").string();
  const test::ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
  EXPECT_THROW(platform::MoveToTrash((dir.Path() / "missing").string()), rt::Error);
  EXPECT_THROW(platform::MoveToTrash("relative/path"), rt::Error);
  if (fs::exists(data + "/Trash/info")) {
    EXPECT_TRUE(fs::is_empty(data + "/Trash/info"));
  }
}

// On another file system than the home trash's, the entry goes to that file
// system's own .Trash-$uid (made private to the user), its record holding the
// path from the file system's top; with a sticky .Trash there, to .Trash/$uid.
TEST(MoveToTrash, OtherFileSystemUsesItsOwnTrash) {
  const test::TempDir dir;
  const int status = test::RunInPrivateMountNamespace([&] {
    const fs::path drive = dir.Path() / "drive";
    const fs::path shared = dir.Path() / "shared";
    fs::create_directories(drive / "sub");
    fs::create_directories(shared);
    if (::mount("tmpfs", drive.c_str(), "tmpfs", 0, "size=1m") != 0) return 2;
    if (::mount("tmpfs", shared.c_str(), "tmpfs", 0, "size=1m") != 0) return 2;
    const std::string data = (dir.Path() / "data").string();
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    fs::create_directories(drive / "sub");
    std::ofstream(drive / "sub" / "big.bin") << "bytes";
    const std::string uid = std::to_string(::getuid());

    const platform::TrashedEntry moved = platform::MoveToTrash((drive / "sub" / "big.bin").string());
    if (moved.file != (drive / (".Trash-" + uid) / "files" / "big.bin").string()) return 3;
    if (fs::exists(drive / "sub" / "big.bin") || Contents(moved.file) != "bytes") return 4;
    const std::string info = Contents(moved.info);
    if (info.rfind("[Trash Info]\nPath=sub/big.bin\nDeletionDate=", 0) != 0) return 5;
    struct stat st {};
    if (::stat((drive / (".Trash-" + uid)).c_str(), &st) != 0 || (st.st_mode & 0777) != 0700) return 6;
    if (fs::exists(data + "/Trash/files/big.bin")) return 7;

    fs::create_directory(shared / ".Trash");
    ::chmod((shared / ".Trash").c_str(), 01777);
    std::ofstream(shared / "f") << "x";
    const platform::TrashedEntry inShared = platform::MoveToTrash((shared / "f").string());
    if (inShared.file != (shared / ".Trash" / uid / "files" / "f").string()) return 8;
    // A mount point is never moved.
    try {
      platform::MoveToTrash(drive.string());
      return 9;
    } catch (const rt::Error&) {
    }
    return fs::exists(drive) ? 0 : 10;
  });
  if (status == test::kNoPrivateMountNamespace)
    SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace here");
  EXPECT_EQ(status, 0);
}

}  // namespace
