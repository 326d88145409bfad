// Links and folders of other accounts on the way to a settings file: the
// profile functions follow only the user's own, as root too, and nothing outside
// the user's own files is ever written. POSIX only: ownership of links and
// folders is the POSIX side's rule.
#ifndef _WIN32

#include "platform/owned_path.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "profile/profile.h"
#include "tests/support/skip.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kUser = 4242;   // the plain account that runs the widget in the plain rows
constexpr uid_t kOther = 4343;  // another account
constexpr const char* kOld = "[S]\r\nk=old\r\n";

enum class Way {
  OwnLink,              // the user's link to the user's file
  LinkOfOther,          // another account's link to the user's file
  LinkToFileOfOther,    // the user's link to another account's file
  FolderOfOther,        // the file in a folder of another account
  FolderOfOtherLinked,  // the user's link to a folder of another account
};

struct WayCase {
  const char* name;
  Way way;
  bool followed;
};

// The layout, made by root: <root>/home is the user's folder with the user's
// file; <root>/other is another account's folder with a file of the user's and
// one of its own; <root>/shared is root's with a file of the other account.
class OwnedWay : public ::testing::TestWithParam<std::tuple<WayCase, bool>> {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) SW_SKIP(test::Lack::kRoot, "files of other accounts need root to make");
    user_ = std::get<1>(GetParam()) ? 0 : kUser;
    Make("home/target.ini", user_);
    Make("other/user.ini", user_);
    Make("other/own.ini", kOther);
    Make("shared/victim.ini", kOther);
    Own("home", user_);
    Own("other", kOther);
  }

  void Make(const std::string& name, uid_t owner) const {
    const fs::path file = root_.Write(name, kOld);
    ASSERT_EQ(::chown(file.c_str(), owner, owner), 0);
  }
  void Own(const std::string& name, uid_t owner) const {
    ASSERT_EQ(::chown((root_.Path() / name).c_str(), owner, owner), 0);
  }
  void Link(const std::string& name, const fs::path& target, uid_t owner) const {
    const fs::path link = root_.Path() / name;
    fs::create_symlink(target, link);
    ASSERT_EQ(::lchown(link.c_str(), owner, owner), 0);
  }

  // The path the widget is given for the case.
  fs::path Settings(Way way) const {
    const fs::path& r = root_.Path();
    switch (way) {
      case Way::OwnLink:
        Link("home/own.ini", r / "home/target.ini", user_);
        return r / "home/own.ini";
      case Way::LinkOfOther:
        Link("home/foreign.ini", r / "home/target.ini", kOther);
        return r / "home/foreign.ini";
      case Way::LinkToFileOfOther:
        Link("home/to.ini", r / "shared/victim.ini", user_);
        return r / "home/to.ini";
      case Way::FolderOfOther:
        return r / "other/user.ini";
      case Way::FolderOfOtherLinked:
        Link("home/via", r / "other", user_);
        return r / "home/via/user.ini";
    }
    return {};
  }

  // Reads and writes as the account in a child; bit 0: the write succeeded,
  // bit 1: the read gave the stored value.
  int AsUser(const fs::path& path) const {
    const pid_t child = ::fork();
    if (child == 0) {
      if (user_ != 0 && (::setgid(user_) != 0 || ::setuid(user_) != 0)) ::_exit(99);
      std::string buffer(32, '\0');
      const std::size_t length = profile::GetPrivateProfileStringA("S", "k", "-", buffer, path.string());
      const bool read = buffer.substr(0, length) == "old";
      const bool written = profile::WritePrivateProfileStringA("S", "k", "new", path.string());
      ::_exit((written ? 1 : 0) | (read ? 2 : 0));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string Read(const std::string& name) const { return root_.Read(name); }
  std::size_t Entries(const std::string& folder) const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(root_.Path() / folder), {}));
  }

  test::TempDir root_;
  uid_t user_ = 0;
};

TEST_P(OwnedWay, OnlyTheUsersOwnLinksAndFoldersAreFollowed) {
  const auto& [c, asRoot] = GetParam();
  const int result = AsUser(Settings(c.way));
  ASSERT_NE(result, 99) << "could not become the plain account";
  EXPECT_EQ(result, c.followed ? 3 : 0);
  EXPECT_EQ(Read("home/target.ini"), c.followed ? "[S]\r\nk=new\r\n" : kOld);
  // Nothing of another account, nor anything in its folders, is written.
  EXPECT_EQ(Read("shared/victim.ini"), kOld);
  EXPECT_EQ(Read("other/user.ini"), kOld);
  EXPECT_EQ(Read("other/own.ini"), kOld);
  EXPECT_EQ(Entries("other"), 2u);
  EXPECT_EQ(Entries("shared"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnedWay,
    ::testing::Combine(::testing::Values(WayCase{"OwnLink", Way::OwnLink, true},
                                         WayCase{"LinkOfAnotherAccount", Way::LinkOfOther, false},
                                         WayCase{"LinkToAFileOfAnotherAccount", Way::LinkToFileOfOther, false},
                                         WayCase{"FolderOfAnotherAccount", Way::FolderOfOther, false},
                                         WayCase{"LinkToAFolderOfAnotherAccount", Way::FolderOfOtherLinked, false}),
                       ::testing::Bool()),
    [](const auto& row) {
      return std::string(std::get<0>(row.param).name) + (std::get<1>(row.param) ? "AsRoot" : "AsPlainUser");
    });

// A replaced file keeps its owner's group and its mode, as root writes it too.
TEST(OwnedWayReplace, KeepsGroupAndMode) {
  if (::geteuid() != 0) SW_SKIP(test::Lack::kRoot, "a file of another group needs root to make");
  const test::TempDir root;
  const fs::path file = root.Write("s.ini", kOld);
  ASSERT_EQ(::chown(file.c_str(), 0, kOther), 0);
  ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
  ASSERT_TRUE(profile::WritePrivateProfileStringA("S", "k", "new", file.string()));
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u);
  EXPECT_EQ(info.st_gid, kOther);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(root.Read("s.ini"), "[S]\r\nk=new\r\n");
}

// A folder its group may write is the user's own way only when the group is the
// user's own private group (root's, with no member, here); another group's
// write bit lets another account swap the file.
TEST(OwnedWayGroup, GroupWriteCountsOnlyForTheUsersOwnPrivateGroup) {
  if (::geteuid() != 0) SW_SKIP(test::Lack::kRoot, "a folder of another group needs root to make");
  const test::TempDir root;
  const fs::path folder = root.Path() / "program";
  fs::create_directory(folder);
  const std::string file = (folder / "s.ini").string();
  struct Row {
    gid_t group;
    mode_t mode;
    bool followed;
  };
  for (const Row row : {Row{0, 0775, true}, Row{kOther, 0755, true}, Row{kOther, 0775, false}, Row{0, 0777, false}}) {
    ASSERT_EQ(::chown(folder.c_str(), 0, row.group), 0);
    ASSERT_EQ(::chmod(folder.c_str(), row.mode), 0);
    EXPECT_EQ(platform::OwnedSettingsPath(file).has_value(), row.followed) << row.group << " " << std::oct << row.mode;
  }
}

// Missing parts at the end of the way are the user's to make; a relative path
// is taken from the working folder.
TEST(OwnedSettingsPath, ResolvesTheUsersOwnWay) {
  const test::TempDir root;
  const fs::path real = fs::canonical(root.Path());
  fs::create_symlink(real, real / "again");
  EXPECT_EQ(platform::OwnedSettingsPath((real / "again/again/missing/s.ini").string()),
            (real / "missing/s.ini").string());
  EXPECT_EQ(platform::OwnedSettingsPath((real / "again/../x.ini").string()), (real.parent_path() / "x.ini").string());
  fs::create_symlink("loop", real / "loop");
  EXPECT_EQ(platform::OwnedSettingsPath((real / "loop").string()), std::nullopt);
  EXPECT_EQ(platform::OwnedSettingsPath(""), std::nullopt);
}

// As the root of a user namespace of its own (how the tests and the widget get a
// mount namespace without root), the system's folders show the overflow uid:
// they still count as root's, while a link of an unmapped account does not.
TEST(OwnedSettingsPath, SystemFoldersCountAsRootsInAUserNamespace) {
  if (::geteuid() != 0) SW_SKIP(test::Lack::kRoot, "the plain account of the namespace needs root to become");
  const test::TempDir root;
  const fs::path home = fs::canonical(root.Path());
  ASSERT_EQ(::chown(home.c_str(), kUser, kUser), 0);
  fs::create_symlink(home / "s.ini", home / "foreign.ini");
  ASSERT_EQ(::lchown((home / "foreign.ini").c_str(), kOther, kOther), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(kUser) != 0 || ::setuid(kUser) != 0) ::_exit(99);
    // The change of account made the process undumpable, its /proc files root's.
    ::prctl(PR_SET_DUMPABLE, 1);
    if (::unshare(CLONE_NEWUSER) != 0) ::_exit(77);
    const auto write = [](const char* file, const std::string& text) {
      const int fd = ::open(file, O_WRONLY);
      const bool done = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      if (fd >= 0) ::close(fd);
      return done;
    };
    if (!write("/proc/self/setgroups", "deny") || !write("/proc/self/uid_map", "0 4242 1\n")) ::_exit(77);
    const bool own = platform::OwnedSettingsPath((home / "s.ini").string()) == (home / "s.ini").string();
    const bool foreign = platform::OwnedSettingsPath((home / "foreign.ini").string()).has_value();
    ::_exit(own && !foreign ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) SW_SKIP(test::Lack::kPrivateMountNamespace, "no user namespace here");
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace

#endif
