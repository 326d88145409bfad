// The channel between starts on POSIX: a socket of this account's own left by a
// killed widget is taken over; a listener too busy to answer still counts; a
// lock kept by another process is waited for the patience at most; anything
// else at the socket's place, or a folder that is not this account's alone, is
// left as it is and the start runs without the channel (or, for the folder in
// the temporary folder, with one below the home), saying why; each end trusts
// only a peer of its own uid.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/instance_channel.h"
#include "platform/instance_channel_name.h"
#include "tests/platform/instance_channel_fixture.h"
#include "tests/support/other_account.h"

namespace {

namespace fs = std::filesystem;
using Outcome = platform::InstanceClaim::Outcome;
using ::testing::HasSubstr;

class PosixInstanceChannel : public InstanceChannelTest {
 public:
  // The socket's place for the settings file in `folder`.
  fs::path SocketIn(const fs::path& folder) const { return folder / platform::InstanceChannelName(file); }

  // A socket bound at `path` by this process, listening when asked to.
  static int BoundSocket(const fs::path& path, bool listening) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << std::strerror(errno);
    if (listening) {
      EXPECT_EQ(::listen(fd, 4), 0);
    }
    return fd;
  }

  ~PosixInstanceChannel() override {
    if (listening >= 0) ::close(listening);
  }

  const rt::Text file = Settings("alice");
  const fs::path socket = SocketIn(runtime.Path());
  // A listener that a row of the table put in place, if any.
  int listening = -1;
  // The folder a start makes when the runtime folder will not do.
  const fs::path ownFolder = temporary.Path() / ("spacewarden-" + std::to_string(::geteuid()));
  // The one in the cache folder it uses when another account or a link holds
  // that one; a cache folder of a short path, so that the socket's path fits.
  struct ShortHome {
    fs::path path;
    ShortHome() {
      char name[] = "/tmp/swh.XXXXXX";
      path = ::mkdtemp(name);
    }
    ~ShortHome() { fs::remove_all(path); }
  } home;
  const test::ScopedVariable cacheVariable{"XDG_CACHE_HOME", home.path.c_str()};
  fs::path HomeChannelFolder() const {
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    return home.path / (std::string("spacewarden-channel-") + host);
  }
};

TEST_F(PosixInstanceChannel, ASocketLeftByAKilledWidgetIsTakenOverForThisAccountAlone) {
  {
    // A widget that is killed cannot remove its socket: move it aside while the
    // listener goes and put it back, so that nobody listens on it any more.
    const platform::InstanceClaim killed = platform::ClaimInstanceChannel(file, [] {});
    ASSERT_TRUE(fs::is_socket(socket));
    fs::rename(socket, runtime.Path() / "aside");
  }
  fs::rename(runtime.Path() / "aside", socket);

  platform::InstanceClaim next = ClaimCountingKnocks(file);
  ASSERT_EQ(next.outcome, Outcome::kFirst) << next.whyUnguarded;
  const fs::perms others = fs::perms::group_all | fs::perms::others_all;
  EXPECT_EQ(fs::symlink_status(socket).permissions() & others, fs::perms::none);
  EXPECT_EQ(ClaimFromALaterStart(file, *next.listener), Outcome::kHandedOver);
  EXPECT_EQ(knocks, 1);
  next.listener.reset();
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));
}

TEST_F(PosixInstanceChannel, AListenerTooBusyToAnswerStillCountsAsRunning) {
  const platform::InstanceClaim first = ClaimCountingKnocks(file);
  ASSERT_EQ(first.outcome, Outcome::kFirst) << first.whyUnguarded;
  // Nobody answers the knocks on this thread while it claims, so the answer
  // cannot come within the patience.
  EXPECT_EQ(platform::ClaimInstanceChannel(file, [] {}).outcome, Outcome::kHandedOver);
  first.listener->AnswerKnocks();
  EXPECT_EQ(knocks, 1);
}

TEST_F(PosixInstanceChannel, APathTooLongForASocketRunsWithoutTheChannel) {
  const fs::path deep = runtime.Path() / std::string(100, 'x');
  fs::create_directory(deep);
  fs::permissions(deep, fs::perms::owner_all);
  const test::ScopedVariable deepRuntime("XDG_RUNTIME_DIR", deep.c_str());
  const platform::InstanceClaim claim = platform::ClaimInstanceChannel(file, [] {});
  EXPECT_EQ(claim.outcome, Outcome::kUnguarded);
  EXPECT_THAT(claim.whyUnguarded, HasSubstr("too long for a socket"));
}

TEST_F(PosixInstanceChannel, ALockKeptByAnotherProcessHoldsTheStartForThePatienceAtMost) {
  // A process of this account that takes the lock beside the socket and keeps it.
  const fs::path lock = socket.string() + ".lock";
  const int kept = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_EQ(::flock(kept, LOCK_EX), 0) << std::strerror(errno);

  const platform::InstanceClaim claim = platform::ClaimInstanceChannel(file, [] {});
  EXPECT_EQ(claim.outcome, Outcome::kUnguarded);
  EXPECT_THAT(claim.whyUnguarded, HasSubstr("runs without single-instance: " + lock.string() +
                                            " is held by another process for more than 3 s"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket)));

  // Once it is let go, the next start claims the channel.
  ::close(kept);
  EXPECT_EQ(platform::ClaimInstanceChannel(file, [] {}).outcome, Outcome::kFirst);
}

// What stands at a path, to show that a start left it as it was.
struct Found {
  bool exists = false;
  ino_t inode = 0;
  mode_t mode = 0;
  uid_t owner = 0;
  std::string bytes;

  static Found At(const fs::path& path) {
    Found found;
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return found;
    found = {true, info.st_ino, info.st_mode, info.st_uid, {}};
    if (S_ISREG(info.st_mode)) {
      std::ifstream in(path, std::ios::binary);
      found.bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    return found;
  }
  bool operator==(const Found&) const = default;
};

// A place that a hostile neighbour, or an accident, prepared before the start.
struct HostileCase {
  const char* name;
  bool byAnotherAccount;  // needs to act as another account
  // Prepares the place and returns the path that must be left as it is.
  std::function<fs::path(PosixInstanceChannel&)> prepare;
  Outcome expected;
  // What the line on stderr says of the kept path. A start that is kFirst
  // listens in its own folder in the temporary folder when nothing is said, else
  // in the one below the home, and says why.
  const char* said;
};

void OwnedByAnotherAccount(const fs::path& path) {
  ASSERT_EQ(::lchown(path.c_str(), test::kOtherUid, test::kOtherUid), 0) << std::strerror(errno);
}

// Unsets the runtime folder's variable and makes a folder with `perms` where the
// start makes its own one.
fs::path FolderInThePlaceOfTheOwnOne(PosixInstanceChannel& h, fs::perms perms) {
  ::unsetenv("XDG_RUNTIME_DIR");
  fs::create_directory(h.ownFolder);
  fs::permissions(h.ownFolder, perms);
  return h.ownFolder;
}

class HostilePlace : public PosixInstanceChannel, public ::testing::WithParamInterface<HostileCase> {};

const HostileCase kHostileCases[] = {
    {"AnotherAccountsListeningSocket", true,
     [](PosixInstanceChannel& h) {
       h.listening = h.BoundSocket(h.socket, true);
       OwnedByAnotherAccount(h.socket);
       return h.socket;
     },
     Outcome::kUnguarded, "is a socket of uid 65534"},
    {"AFolder", false,
     [](PosixInstanceChannel& h) {
       fs::create_directory(h.socket);
       return h.socket;
     },
     Outcome::kUnguarded, "is a folder"},
    {"ARegularFile", false,
     [](PosixInstanceChannel& h) {
       std::ofstream(h.socket) << "precious";
       return h.socket;
     },
     Outcome::kUnguarded, "is a regular file"},
    {"ALinkToThisAccountsListener", false,
     [](PosixInstanceChannel& h) {
       const fs::path elsewhere = h.temporary.Path() / "elsewhere";
       h.listening = h.BoundSocket(elsewhere, true);
       fs::create_symlink(elsewhere, h.socket);
       return h.socket;
     },
     Outcome::kUnguarded, "is a symbolic link"},
    {"AnotherAccountsFolderInThePlaceOfTheOwnOne", true,
     [](PosixInstanceChannel& h) {
       OwnedByAnotherAccount(FolderInThePlaceOfTheOwnOne(h, fs::perms::owner_all));
       return h.ownFolder;
     },
     Outcome::kFirst, "belongs to uid 65534"},
    {"ALinkInThePlaceOfTheOwnFolder", false,
     [](PosixInstanceChannel& h) {
       ::unsetenv("XDG_RUNTIME_DIR");
       fs::create_directory_symlink(h.runtime.Path(), h.ownFolder);
       return h.ownFolder;
     },
     Outcome::kFirst, "is a symbolic link"},
    {"AnOwnFolderOpenToOthers", false,
     [](PosixInstanceChannel& h) { return FolderInThePlaceOfTheOwnOne(h, fs::perms::all); }, Outcome::kFirst,
     "is open to other accounts (mode 0777)"},
    {"ARuntimeFolderOfAnotherOwner", true,
     [](PosixInstanceChannel& h) {
       OwnedByAnotherAccount(h.runtime.Path());
       return h.runtime.Path();
     },
     Outcome::kFirst, nullptr},
    {"ARuntimeFolderOpenToOthers", false,
     [](PosixInstanceChannel& h) {
       fs::permissions(h.runtime.Path(), fs::perms::all);
       return h.runtime.Path();
     },
     Outcome::kFirst, nullptr},
};

TEST_P(HostilePlace, IsLeftAsItIsAndNeverStopsTheWidget) {
  const HostileCase& row = GetParam();
  if (row.byAnotherAccount) SW_SKIP_WITHOUT_ANOTHER_ACCOUNT();
  // The rows that unset the runtime folder's variable get it back afterwards.
  const test::ScopedVariable keptRuntime("XDG_RUNTIME_DIR", runtime.Path().c_str());
  const fs::path kept = row.prepare(*this);
  const Found before = Found::At(kept);
  ASSERT_TRUE(before.exists);

  const platform::InstanceClaim claim = platform::ClaimInstanceChannel(file, [] {});

  EXPECT_EQ(claim.outcome, row.expected) << claim.whyUnguarded;
  EXPECT_EQ(Found::At(kept), before) << "the start changed " << kept;
  if (row.expected == Outcome::kUnguarded) {
    EXPECT_THAT(claim.whyUnguarded, HasSubstr("runs without single-instance"));
    EXPECT_THAT(claim.whyUnguarded, HasSubstr(kept.string() + " " + row.said));
    EXPECT_EQ(claim.listener, nullptr);
  } else if (row.said != nullptr) {
    // Nobody else can make a folder in the account's cache folder first.
    EXPECT_THAT(claim.elsewhere, HasSubstr(kept.string() + " " + row.said));
    EXPECT_THAT(claim.elsewhere, HasSubstr("the single-instance channel is in " + HomeChannelFolder().string()));
    EXPECT_TRUE(fs::is_socket(SocketIn(HomeChannelFolder())));
    EXPECT_EQ(Found::At(HomeChannelFolder()).mode & 07777, 0700u);
    ASSERT_NE(claim.listener, nullptr);
    EXPECT_EQ(ClaimFromALaterStart(file, *claim.listener), Outcome::kHandedOver);
  } else {
    // A runtime folder that is not this account's alone is not used at all.
    EXPECT_TRUE(fs::is_empty(runtime.Path()));
    EXPECT_TRUE(fs::is_socket(SocketIn(ownFolder)));
    EXPECT_EQ(Found::At(ownFolder).mode & 07777, 0700u);
    EXPECT_EQ(claim.elsewhere, "");
  }
  // Nobody knocked at a listener that stood there.
  if (listening >= 0) {
    EXPECT_LT(::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK), 0);
    EXPECT_EQ(errno, EAGAIN);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, HostilePlace, ::testing::ValuesIn(kHostileCases),
                         [](const ::testing::TestParamInfo<HostileCase>& row) { return row.param.name; });

// A pipe between the test and a child that acts as another account.
struct Pipe {
  int ends[2] = {-1, -1};
  Pipe() { EXPECT_EQ(::pipe(ends), 0); }
  ~Pipe() {
    for (const int end : ends) ::close(end);
  }
  void Say() const { EXPECT_EQ(::write(ends[1], "!", 1), 1); }
  void Hear() const {
    char said = 0;
    EXPECT_EQ(::read(ends[0], &said, 1), 1);
  }
};

TEST_F(PosixInstanceChannel, TheListenerClosesAKnockFromAnotherAccountUnheard) {
  SW_SKIP_WITHOUT_ANOTHER_ACCOUNT();
  platform::InstanceClaim first = ClaimCountingKnocks(file);
  ASSERT_EQ(first.outcome, Outcome::kFirst) << first.whyUnguarded;
  // The way to the socket is opened, as if the other account had found one.
  fs::permissions(runtime.Path(), fs::perms::all);
  fs::permissions(socket, fs::perms::all);

  const Pipe connected;
  const pid_t stranger =
      test::StartAsAnotherAccount([] {},
                                  [&] {
                                    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                    sockaddr_un address{};
                                    address.sun_family = AF_UNIX;
                                    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
                                    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
                                      return 2;
                                    connected.Say();
                                    char answer = 0;
                                    return ::read(fd, &answer, 1) == 0 ? 0 : 1;
                                  });
  connected.Hear();
  first.listener->AnswerKnocks();
  EXPECT_EQ(test::ExitCodeOf(stranger), 0) << "1: the other account was answered, 2: it could not connect";
  EXPECT_EQ(knocks, 0);

  // The listener goes on hearing this account (in a runtime folder closed again).
  fs::permissions(runtime.Path(), fs::perms::owner_all);
  EXPECT_EQ(ClaimFromALaterStart(file, *first.listener), Outcome::kHandedOver);
  EXPECT_EQ(knocks, 1);
}

TEST_F(PosixInstanceChannel, ALaterStartTrustsNoListenerOfAnotherAccount) {
  SW_SKIP_WITHOUT_ANOTHER_ACCOUNT();
  // This account's socket file, listened on by another account: the child binds
  // as this account, then listens as the other.
  const Pipe ready;
  const Pipe done;
  int bound = -1;
  const pid_t stranger = test::StartAsAnotherAccount([&] { bound = BoundSocket(socket, false); },
                                                     [&] {
                                                       if (::listen(bound, 4) != 0) return 1;
                                                       ready.Say();
                                                       done.Hear();
                                                       return 0;
                                                     });
  ready.Hear();
  const Found before = Found::At(socket);

  const platform::InstanceClaim claim = platform::ClaimInstanceChannel(file, [] {});
  EXPECT_EQ(claim.outcome, Outcome::kUnguarded);
  EXPECT_THAT(claim.whyUnguarded, HasSubstr(socket.string() + " is answered by uid 65534"));
  EXPECT_EQ(Found::At(socket), before);
  done.Say();
  EXPECT_EQ(test::ExitCodeOf(stranger), 0);
}

}  // namespace
