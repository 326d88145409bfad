#include "platform/user_config.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/codepage.h"

namespace platform {
namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// $HOME, or the home folder the account database names when it is unset.
std::string HomeFolder() {
  std::string home = EnvironmentValue("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr) {
    home = found->pw_dir;
  }
  return home;
}

}  // namespace

const std::u16string_view kUserConfigProgramFolder = u"spacewarden";

rt::Text UserConfigFolder() {
  // Relative paths in the variable are to be ignored, as the XDG base directory rules say.
  const std::string configHome = EnvironmentValue("XDG_CONFIG_HOME");
  if (!configHome.empty() && configHome.front() == '/') return FromAnsi(configHome);
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return FromAnsi(home + (home.back() == '/' ? "" : "/") + ".config");
}

}  // namespace platform
