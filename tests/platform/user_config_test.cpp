#include <gtest/gtest.h>

#ifndef _WIN32

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/user_config.h"
#include "runtime/text.h"

namespace {

// Sets an environment variable (or removes it) for one test and restores it after.
class ScopedVariable final {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value == nullptr) {
      ::unsetenv(name);
    } else {
      ::setenv(name, value, 1);
    }
  }
  ~ScopedVariable() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

struct ConfigCase {
  const char* configHome;  // nullptr: unset
  const char* home;
  const char* folder;
};

TEST(UserConfigFolder, FollowsTheXdgBaseDirectoryRules) {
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
  EXPECT_TRUE(folder.ends_with("/.config")) << folder;
}

}  // namespace

#endif
