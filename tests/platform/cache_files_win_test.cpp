// The cache files over the profile's real local folder (under Wine, the build's
// own prefix), with names of the test's own that it removes again.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

#include "platform/cache_files.h"
#include "runtime/text.h"

namespace {

namespace fs = std::filesystem;

class CacheFilesWin : public ::testing::Test {
 protected:
  void TearDown() override {
    std::error_code ignored;
    for (const std::u16string& name : {file, folder}) {
      fs::remove_all(fs::path(Folder() + u"\\" + name), ignored);
      fs::remove(fs::path(Folder() + u"\\" + name + u".new"), ignored);
    }
  }

  static std::u16string Folder() { return platform::UserCacheFolder(); }

  const std::u16string tag = rt::FromUtf8(std::to_string(::GetCurrentProcessId()));
  const std::u16string file = u"test-lines-" + tag;
  const std::u16string folder = u"test-folder-" + tag;
};

TEST_F(CacheFilesWin, AppendReplaceAndReadLeaveNothingBeside) {
  ASSERT_TRUE(platform::AppendCacheFile(file, "one\n").done);
  ASSERT_TRUE(platform::AppendCacheFile(file, "two\n").done);
  EXPECT_EQ(platform::ReadCacheFile(file).bytes, "one\ntwo\n");
  ASSERT_TRUE(platform::ReplaceCacheFile(file, "three\n").done);
  EXPECT_EQ(platform::ReadCacheFile(file).bytes, "three\n");
  EXPECT_FALSE(fs::exists(fs::path(Folder() + u"\\" + file + u".new")));
}

// Something that is no file at the name is left as it is, and the refusal
// names it.
TEST_F(CacheFilesWin, AFolderAtTheNameIsRefusedAndNamed) {
  ASSERT_TRUE(platform::AppendCacheFile(file, "made\n").done);  // the cache folder exists
  ASSERT_TRUE(fs::create_directory(fs::path(Folder() + u"\\" + folder)));
  const std::string named = rt::Utf8(Folder() + u"\\" + folder) + ": ";
  const platform::CacheOutcome outcomes[] = {platform::ReadCacheFile(folder), platform::AppendCacheFile(folder, "x\n"),
                                             platform::ReplaceCacheFile(folder, "x\n")};
  for (const platform::CacheOutcome& outcome : outcomes) {
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.refusal.starts_with(named)) << outcome.refusal;
  }
  EXPECT_TRUE(fs::is_directory(fs::path(Folder() + u"\\" + folder)));
}

}  // namespace
