/*
 * Gives XDG_CONFIG_HOME and HOME chosen values and checks the folder that
 * platform::UserConfigFolder makes of them. An absolute XDG_CONFIG_HOME is the answer as it
 * stands; unset or relative, it yields to .config below HOME. With HOME unset too, the account's
 * home folder takes its place.
 */
#include <gtest/gtest.h>

#ifndef _WIN32

#include <string>

#include "platform/user_config.h"
#include "runtime/text.h"
#include "tests/support/scoped_variable.h"

namespace {

using test::ScopedVariable;

struct ConfigCase {
  const char* configHome;  // nullptr: unset
  const char* home;
  const char* folder;
};

TEST(UserConfigFolder, FollowsTheXdgBaseDirectoryRules) {
  // The last row guards the join: HOME at the root gives one slash, not two.
  const ConfigCase cases[] = {
      {"/srv/alice/settings", "/home/alice", "/srv/alice/settings"},
      {nullptr, "/home/alice", "/home/alice/.config"},
      {"", "/home/alice", "/home/alice/.config"},
      {"relative/settings", "/home/alice", "/home/alice/.config"},  // relative: ignored
      {nullptr, "/", "/.config"},
  };
  for (const ConfigCase& row : cases) {
    const ScopedVariable configHome("XDG_CONFIG_HOME", row.configHome);
    const ScopedVariable home("HOME", row.home);
    EXPECT_EQ(rt::Utf8(platform::UserConfigFolder()), row.folder) << (row.configHome ? row.configHome : "(unset)");
  }
  EXPECT_EQ(platform::kUserConfigProgramFolder, u"spacewarden");
}

TEST(UserConfigFolder, WithoutHomeTheAccountsHomeFolder) {
  const ScopedVariable configHome("XDG_CONFIG_HOME", nullptr);
  const ScopedVariable home("HOME", nullptr);
  const std::string folder = rt::Utf8(platform::UserConfigFolder());
  EXPECT_FALSE(folder.empty());
  // The account's home differs between machines, so only the ending can be compared.
  EXPECT_TRUE(folder.ends_with("/.config")) << folder;
}

}  // namespace

#endif
