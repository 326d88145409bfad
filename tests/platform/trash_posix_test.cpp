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

// A trash as the freedesktop trash leaves it: entries under files/ with their
// records, the directorysizes cache, and a link to a file outside the trash.
// Returns the bytes the trash holds (the link counted as itself).
std::uint64_t FillTrash(const fs::path& trash, const fs::path& outside) {
  fs::create_directories(trash / "files" / "folder" / "deeper");
  fs::create_directories(trash / "info");
  std::ofstream(trash / "files" / "a.bin") << std::string(1000, 'a');
  std::ofstream(trash / "files" / "folder" / "deeper" / "b.bin") << std::string(500, 'b');
  std::ofstream(outside) << std::string(7000, 'o');
  fs::create_symlink(outside, trash / "files" / "link");
  fs::create_directory_symlink(outside.parent_path(), trash / "files" / "folder" / "up");
  for (const char* name : {"a.bin", "folder", "link"})
    std::ofstream(trash / "info" / (std::string(name) + ".trashinfo")) << "[Trash Info]\nPath=/x\n";
  std::ofstream(trash / "directorysizes") << "1500 0 folder\n";
  return 1000 + 500 + fs::read_symlink(trash / "files" / "link").string().size() +
         fs::read_symlink(trash / "files" / "folder" / "up").string().size();
}

void ExpectEmptied(const fs::path& trash, const fs::path& outside) {
  EXPECT_TRUE(fs::is_empty(trash / "files"));
  EXPECT_TRUE(fs::is_empty(trash / "info"));
  EXPECT_FALSE(fs::exists(trash / "directorysizes"));
  EXPECT_EQ(Contents(outside), std::string(7000, 'o'));  // the links were not followed
}

// The home trash's figure is what its files/ hold, links as themselves; emptying
// deletes the entries, their records and the cache, and nothing a link points to.
TEST(EmptyTrash, HomeTrashFigureAndEmptyingNeverFollowLinks) {
  const test::TempDir dir;
  const std::string data = (dir.Path() / "data").string();
  const test::ScopedVariable xdg("XDG_DATA_HOME", data.c_str());
  fs::create_directories(dir.Path() / "keep");
  const fs::path outside = dir.Path() / "keep" / "precious.bin";
  const std::uint64_t bytes = FillTrash(data + "/Trash", outside);

  EXPECT_EQ(platform::TrashedBytes(dir.Path().string()), bytes);
  platform::EmptyTrash(dir.Path().string());
  ExpectEmptied(data + "/Trash", outside);
  EXPECT_EQ(platform::TrashedBytes(dir.Path().string()), 0U);
  // A drive without a trash of the user's holds nothing in it.
  fs::remove_all(data);
  EXPECT_EQ(platform::TrashedBytes(dir.Path().string()), 0U);
  EXPECT_NO_THROW(platform::EmptyTrash(dir.Path().string()));
}

// Another drive's figure is its own .Trash-$uid and .Trash/$uid, not the home
// trash; emptying leaves the home trash alone. What cannot be deleted (a file
// system mounted inside the trash) is reported and keeps its record.
TEST(EmptyTrash, OtherDriveUsesItsOwnTrashesAndReportsWhatStays) {
  const test::TempDir dir;
  const int status = test::RunInPrivateMountNamespace([&] {
    const fs::path drive = dir.Path() / "drive";
    fs::create_directories(drive);
    if (::mount("tmpfs", drive.c_str(), "tmpfs", 0, "size=1m") != 0) return 2;
    const std::string data = (dir.Path() / "data").string();
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    const std::string uid = std::to_string(::getuid());
    fs::create_directories(dir.Path() / "keep");
    const std::uint64_t home = FillTrash(data + "/Trash", dir.Path() / "keep" / "home.bin");
    const std::uint64_t own = FillTrash(drive / (".Trash-" + uid), drive / "own.bin");
    fs::create_directory(drive / ".Trash");
    ::chmod((drive / ".Trash").c_str(), 01777);
    const std::uint64_t shared = FillTrash(drive / ".Trash" / uid, drive / "shared.bin");
    fs::create_directories(drive / "sub");

    if (platform::TrashedBytes((drive / "sub").string()) != own + shared) return 3;
    platform::EmptyTrash((drive / "sub").string());
    ExpectEmptied(drive / (".Trash-" + uid), drive / "own.bin");
    ExpectEmptied(drive / ".Trash" / uid, drive / "shared.bin");
    if (platform::TrashedBytes(data) != home) return 4;

    const fs::path busy = drive / (".Trash-" + uid) / "files" / "busy";
    fs::create_directory(busy);
    if (::mount("tmpfs", busy.c_str(), "tmpfs", 0, "size=1m") != 0) return 2;
    std::ofstream(busy / "inside") << "x";
    std::ofstream(drive / (".Trash-" + uid) / "info" / "busy.trashinfo") << "[Trash Info]\n";
    try {
      platform::EmptyTrash(drive.string());
      return 5;
    } catch (const rt::Error& error) {
      if (std::string(error.what()).find("busy") == std::string::npos) return 6;
    }
    if (!fs::exists(busy / "inside") || !fs::exists(drive / (".Trash-" + uid) / "info" / "busy.trashinfo")) return 7;
    return ::testing::Test::HasFailure() ? 8 : 0;
  });
  if (status == test::kNoPrivateMountNamespace)
    SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace here");
  EXPECT_EQ(status, 0);
}

}  // namespace
