// Folder scans of cFunc over real folders: extension lists and random pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

#include "helpers/cFunc.h"
#include "platform/codepage.h"
#ifndef _WIN32
#include "platform/codepage_posix.h"
#endif
#include "platform/filesystem.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

rt::Text PathText(const fs::path& path) { return rt::FromUtf8(path.string()); }

std::vector<rt::Text> Texts(const std::vector<std::string>& names) {
  std::vector<rt::Text> texts;
  for (const std::string& name : names) texts.push_back(rt::FromUtf8(name));
  return texts;
}

// Writes a file that the system counts as hidden: on POSIX by the "." its name
// begins with, on Windows by the hidden attribute, which Windows goes by (the
// name alone hides nothing there).
void WriteHidden(const test::TempDir& dir, const std::string& name) {
  ASSERT_EQ(name.front(), '.');
  [[maybe_unused]] const fs::path path = dir.Write(name, "x");
#ifdef _WIN32
  ASSERT_NE(::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_HIDDEN), 0) << ::GetLastError();
#endif
}

// The wanted names in the order the folder itself lists them.
std::vector<rt::Text> InFolderOrder(const fs::path& folder, const std::set<std::string>& wanted) {
  std::vector<rt::Text> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (wanted.count(name) != 0) names.push_back(rt::FromUtf8(name));
  }
  return names;
}

// A folder with texts, a log, a hidden text file and a folder named like a text file.
class GetFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"a.txt", "b.txt", "c.log", "D.TXT", "a.txt.bak"}) dir_.Write(name, "x");
    WriteHidden(dir_, ".hidden.txt");
    fs::create_directory(dir_.Path() / "folder.txt");
  }

  test::TempDir dir_;
  const std::vector<rt::Text> before_ = Texts({"old0", "old1", "old2", "old3", "old4", "old5", "old6"});
};

TEST_F(GetFileTest, ListsTheNormalFilesOfTheExtensionInFolderOrder) {
  struct Case {
    const char* type;
    std::set<std::string> expected;
  };
  const Case cases[] = {{"txt", {"a.txt", "b.txt", "D.TXT"}},
                        {"TXT", {"a.txt", "b.txt", "D.TXT"}},
                        {"t?t", {"a.txt", "b.txt", "D.TXT"}},
                        {"log", {"c.log"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<rt::Text> out = before_;
    EXPECT_EQ(helpers::cFunc().F_GetFile(PathText(dir_.Path()), out, rt::FromUtf8(c.type)), 0);
    EXPECT_EQ(out, InFolderOrder(dir_.Path(), c.expected));
  }
}

TEST_F(GetFileTest, NothingFoundGivesNineAndLeavesTheListAsPassed) {
  struct Case {
    const char* folder;
    const char* type;
  };
  // The folder holds no csv; a missing folder or a path through a file holds
  // nothing; an extension that names another folder never leaves this one.
  dir_.Write("sub/.keep", "");
  const Case cases[] = {{"", "csv"},         {"missing", "txt"},   {"a.txt", "txt"},
                        {"sub", "txt/../*"}, {"sub", "..\\*.txt"}, {"sub", "*/../../*"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + " " + c.type);
    const fs::path folder = c.folder[0] == '\0' ? dir_.Path() : dir_.Path() / c.folder;
    std::vector<rt::Text> out = before_;
    EXPECT_EQ(helpers::cFunc().F_GetFile(PathText(folder), out, rt::FromUtf8(c.type)), 9);
    EXPECT_EQ(out, before_);
  }
}

TEST(GetFile, DotsInsideANameAreNoWayOut) {
  test::TempDir dir;
  for (const char* name : {"a..b.txt", "x..txt", "plain.txt"}) dir.Write(name, "x");
  WriteHidden(dir, "..txt.txt");
  struct Case {
    const char* type;
    std::set<std::string> expected;
  };
  // "..txt.txt" is hidden.
  const Case cases[] = {{"txt", {"a..b.txt", "x..txt", "plain.txt"}}, {".txt", {"x..txt"}}, {"b.txt", {"a..b.txt"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    std::vector<rt::Text> out;
    EXPECT_EQ(helpers::cFunc().F_GetFile(PathText(dir.Path()), out, rt::FromUtf8(c.type)), 0);
    EXPECT_EQ(out, InFolderOrder(dir.Path(), c.expected));
  }
}

#ifndef _WIN32
// Windows names are UTF-16, so every name decodes.
// Names whose bytes do not decode in the code page (UTF-8 here), in a folder
// whose own name does not decode either: every name found, and every picture
// path chosen, opens its file again.
TEST(FolderScan, NamesThatDoNotDecodeReopenTheirFiles) {
  test::TempDir dir;
  const fs::path folder = dir.Path() / "caf\xe9";
  fs::create_directory(folder);
  const std::set<std::string> names = {"caf\xe9.txt", "\xc0\xaf.txt", "\xed\xa0\x80.txt", "\xe6\x97.txt",
                                       "caf\xc3\xa9.txt"};
  for (const std::string& name : names) dir.Write("caf\xe9/" + name, name);
  const rt::Text folderText = platform::FromAnsiPath(folder.native());

  std::vector<rt::Text> out;
  ASSERT_EQ(helpers::cFunc().F_GetFile(folderText, out, u"txt"), 0);
  std::set<std::string> reopened;
  for (const rt::Text& name : out) {
    const rt::Text path = folderText + u"/" + name;
    EXPECT_TRUE(platform::NormalFileExists(path));
    reopened.insert(dir.Read("caf\xe9/" + platform::ToAnsi(name)));
  }
  EXPECT_EQ(reopened, names);

  dir.Write("caf\xe9/\xff.bmp", "picture");
  rt::Text picture;
  ASSERT_EQ(helpers::cFunc().F_GetPicture(folderText, picture), 0);
  EXPECT_EQ(platform::ToAnsi(picture), (folder / "\xff.bmp").native());
  EXPECT_TRUE(platform::NormalFileExists(picture));
}

#endif

#ifndef _WIN32
// Symbolic links on Windows need a privilege that tests do not have.
TEST_F(GetFileTest, AFolderThatCannotBeReadFails) {
  // A link to itself cannot be opened as a folder, whoever runs the test.
  fs::create_symlink("loop", dir_.Path() / "loop");
  std::vector<rt::Text> out = before_;
  EXPECT_EQ(helpers::cFunc().F_GetFile(PathText(dir_.Path() / "loop"), out, u"txt"), 9);
  EXPECT_EQ(out, before_);

  rt::Text picture = u"unchanged";
  EXPECT_EQ(helpers::cFunc().F_GetPicture(PathText(dir_.Path() / "loop"), picture), 9);
  EXPECT_EQ(picture, u"unchanged");
}
#endif

TEST(GetPicture, OneBitmapIsChosenEveryTime) {
  test::TempDir dir;
  for (const char* name : {"only.bmp", "note.txt", "image.png"}) dir.Write(name, "x");
  for (const char* name : {".hidden.bmp", ".hidden.jpg"}) WriteHidden(dir, name);
  fs::create_directory(dir.Path() / "folder.jpg");
  const rt::Text folder = PathText(dir.Path());
  for (int i = 0; i < 50; ++i) {
    rt::Text out;
    ASSERT_EQ(helpers::cFunc().F_GetPicture(folder, out), 0);
    ASSERT_EQ(out, folder + platform::kPathSeparator + u"only.bmp");
  }
}

TEST(GetPicture, BitmapsAndJpegsAreEquallyLikely) {
  test::TempDir dir;
  for (const char* name : {"a.bmp", "B.BMP", "c.jpg"}) dir.Write(name, "x");
  const rt::Text folder = PathText(dir.Path());
  std::map<rt::Text, int> counts;
  constexpr int kCalls = 3000;
  for (int i = 0; i < kCalls; ++i) {
    rt::Text out;
    ASSERT_EQ(helpers::cFunc().F_GetPicture(folder, out), 0);
    ++counts[out];
  }
  // Each count is binomial with mean 1000 and standard deviation about 26; a
  // fair generator leaves 750..1250 (almost ten deviations) with a chance
  // below 1e-20, while a file never or always chosen lands far outside.
  ASSERT_EQ(counts.size(), 3u);
  for (const char* name : {"a.bmp", "B.BMP", "c.jpg"}) {
    SCOPED_TRACE(name);
    const int count = counts[folder + platform::kPathSeparator + rt::FromUtf8(name)];
    EXPECT_GT(count, 750);
    EXPECT_LT(count, 1250);
  }
}

TEST(GetPicture, AFolderWithoutPicturesGivesTheFolderPath) {
  test::TempDir dir;
  dir.Write("note.txt", "x");
  for (const fs::path& folder : {dir.Path(), dir.Path() / "missing"}) {
    SCOPED_TRACE(folder.string());
    rt::Text out = u"unchanged";
    EXPECT_EQ(helpers::cFunc().F_GetPicture(PathText(folder), out), 0);
    EXPECT_EQ(out, PathText(folder) + platform::kPathSeparator);
  }
}

}  // namespace
