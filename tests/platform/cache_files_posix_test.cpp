/*
 * Checks where the per-user cache folder lies and how files in it are read, appended to and
 * replaced. Both tests steer the platform code through environment variables alone, so these must
 * be set before the first cache call.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/cache_files.h"
#include "runtime/text.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temp_dir.h"

namespace {

using test::ScopedVariable;

TEST(UserCacheFolder, FollowsTheXdgBaseDirectoryRules) {
  const std::pair<const char*, const char*> cases[] = {
      {"/srv/alice/cache", "/srv/alice/cache/spacewarden"},
      {nullptr, "/home/alice/.cache/spacewarden"},
      {"relative/cache", "/home/alice/.cache/spacewarden"},  // relative: ignored
  };
  // Fixes the home that the two fallback cases expand to, whoever runs the test.
  const ScopedVariable home("HOME", "/home/alice");
  for (const auto& [cacheHome, folder] : cases) {
    const ScopedVariable variable("XDG_CACHE_HOME", cacheHome);
    EXPECT_EQ(rt::Utf8(platform::UserCacheFolder()), folder) << (cacheHome ? cacheHome : "(unset)");
  }
}

// The folder is made on the first write, for the user alone; an append adds, a
// replacement leaves nothing beside the file.
TEST(CacheFiles, AppendReplaceAndReadInAFolderOfTheUsersOwn) {
  const test::TempDir dir;
  // Only the path is built here, so the first append has to create both this folder and
  // spacewarden below it.
  const std::string cacheHome = (dir.Path() / "cache").string();
  const ScopedVariable variable("XDG_CACHE_HOME", cacheHome.c_str());
  const platform::CacheOutcome missing = platform::ReadCacheFile(u"history");
  // A file not yet written counts as a successful read without bytes, not as a failure.
  EXPECT_TRUE(missing.done);
  EXPECT_FALSE(missing.bytes);
  ASSERT_TRUE(platform::AppendCacheFile(u"history", "one\n").done);
  ASSERT_TRUE(platform::AppendCacheFile(u"history", "two\n").done);
  EXPECT_EQ(platform::ReadCacheFile(u"history").bytes, "one\ntwo\n");
  struct stat folder {};
  ASSERT_EQ(::stat((cacheHome + "/spacewarden").c_str(), &folder), 0);
  // The mask drops the file type bits that st_mode also carries.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);

  ASSERT_TRUE(platform::ReplaceCacheFile(u"history", "three\n").done);
  EXPECT_EQ(platform::ReadCacheFile(u"history").bytes, "three\n");
  // A leftover temporary file would make this 2.
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(cacheHome + "/spacewarden")) ++entries;
  EXPECT_EQ(entries, 1u);
}

}  // namespace
