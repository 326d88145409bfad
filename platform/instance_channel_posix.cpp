#include "platform/instance_channel.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/codepage.h"
#include "platform/file_descriptor_posix.h"
#include "platform/instance_channel_name.h"
#include "platform/start_wait.h"

namespace platform {
namespace {

// How long a start waits for the running widget to take its knock and again for
// the answer; a widget too busy to answer in time still owns its settings file.
constexpr std::chrono::milliseconds kPatience{3000};

std::string Unguarded(const std::string& what) { return "spacewarden runs without single-instance: " + what; }

std::string Octal(mode_t mode) {
  char text[8];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// What is wrong with `info` for a folder of this account's alone; empty when nothing.
std::string FaultOfFolder(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "is a symbolic link";
  if (!S_ISDIR(info.st_mode)) return "is not a folder";
  if (info.st_uid != ::geteuid()) return "belongs to uid " + std::to_string(info.st_uid);
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) return "is open to other accounts (mode " + Octal(info.st_mode) + ")";
  return {};
}

// What is wrong with `info` for a socket of this account's own; empty when nothing.
std::string FaultOfSocket(const struct stat& info) {
  if (S_ISLNK(info.st_mode)) return "is a symbolic link";
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISREG(info.st_mode)) return "is a regular file";
  if (!S_ISSOCK(info.st_mode)) return "is not a socket";
  if (info.st_uid != ::geteuid()) return "is a socket of uid " + std::to_string(info.st_uid);
  return {};
}

// `folder`, made with mode 0700 if it is missing, when it is a folder of this
// account's alone; else nothing, and `fault` says why.
bool OwnFolder(const std::string& folder, std::string& fault) {
  struct stat info {};
  if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST) {
    fault = folder + " cannot be made (" + std::strerror(errno) + ")";
    return false;
  }
  if (::lstat(folder.c_str(), &info) != 0) {
    fault = folder + " cannot be read (" + std::strerror(errno) + ")";
    return false;
  }
  if (const std::string what = FaultOfFolder(info); !what.empty()) {
    fault = folder + " " + what + ", so it is not this account's own folder";
    return false;
  }
  return true;
}

// The channel's folder in the account's cache folder below its home, where no
// other account can make anything first: <cache>/spacewarden-channel-<host>,
// the host in its name as a home may be shared by machines and a socket is one
// machine's. The cache folder is $XDG_CACHE_HOME, else <home>/.cache, the home
// $HOME as the session gives it, else the account's entry's.
std::optional<std::string> CacheChannelFolder() {
  std::string cache;
  if (const char* given = std::getenv("XDG_CACHE_HOME"); given != nullptr && given[0] == '/') {
    cache = given;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
    cache = std::string(home) + "/.cache";
  } else if (const passwd* account = ::getpwuid(::geteuid());
             account != nullptr && account->pw_dir != nullptr && account->pw_dir[0] == '/') {
    cache = std::string(account->pw_dir) + "/.cache";
  } else {
    return std::nullopt;
  }
  char host[HOST_NAME_MAX + 1] = {};
  if (::gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  ::mkdir(cache.c_str(), S_IRWXU);
  return cache + "/spacewarden-channel-" + host;
}

// The folder for the channel, never followed through a link: the runtime folder
// when it is this account's alone, else spacewarden-<uid> in the temporary
// folder, made here if need be. Another account can make that one first, or a
// link in its place; it is then left as it is, and the one in the account's
// cache folder is used instead (`aside` says so). Nothing found is changed.
std::optional<std::string> PrivateFolder(std::string& why, std::string& aside) {
  struct stat info {};
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && ::lstat(runtime, &info) == 0 && FaultOfFolder(info).empty())
    return runtime;
  const char* temporary = std::getenv("TMPDIR");
  const std::string folder = std::string(temporary != nullptr && temporary[0] == '/' ? temporary : "/tmp") +
                             "/spacewarden-" + std::to_string(::geteuid());
  std::string fault;
  if (OwnFolder(folder, fault)) return folder;
  const std::optional<std::string> cached = CacheChannelFolder();
  std::string cachedFault = "no home folder is known for uid " + std::to_string(::geteuid());
  if (cached && OwnFolder(*cached, cachedFault)) {
    aside = "spacewarden: " + fault + "; the single-instance channel is in " + *cached + " instead";
    return cached;
  }
  why = Unguarded(fault + "; " + cachedFault);
  return std::nullopt;
}

std::optional<sockaddr_un> AddressOf(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.data(), path.size());
  return address;
}

std::optional<uid_t> PeerUid(int socket) {
  ucred peer{};
  socklen_t size = sizeof peer;
  if (::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return std::nullopt;
  return peer.uid;
}

void LimitWaits(int socket, std::chrono::milliseconds patience) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(seconds.count());
  limit.tv_usec =
      static_cast<suseconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(patience - seconds).count());
  ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  ::setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
}

enum class Knock { kAnswered, kNobody, kRefused };

// Knocks at this account's socket at `address`; kNobody when no one listens on
// it any more, kRefused (with `why`) when the listener is not to be trusted.
Knock KnockAt(const std::string& path, const sockaddr_un& address, std::string& why) {
  const FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket.Valid()) {
    why = Unguarded("no socket to knock with (" + std::string(std::strerror(errno)) + ")");
    return Knock::kRefused;
  }
  // A listener whose queue of knocks is full keeps connect waiting; the same
  // patience bounds that wait and the wait for the answer.
  LimitWaits(socket.Get(), kPatience);
  if (::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    if (errno == ECONNREFUSED) return Knock::kNobody;
    why = Unguarded(path + " does not take a knock (" + std::strerror(errno) + ")");
    return Knock::kRefused;
  }
  const std::optional<uid_t> listener = PeerUid(socket.Get());
  if (listener != ::geteuid()) {
    why = Unguarded(path + " is answered by " + (listener ? "uid " + std::to_string(*listener) : "an unknown account"));
    return Knock::kRefused;
  }
  // The listener answers once it has brought its window up.
  char answer = 0;
  [[maybe_unused]] const ssize_t answered = ::read(socket.Get(), &answer, 1);
  return Knock::kAnswered;
}

// Holds the lock file beside the socket, so that two starts at the same moment
// decide one after the other. The lock goes with its holder's process, so a
// start that was killed leaves none behind; without a lock file (something else
// at its name) the start decides unlocked, as the socket's own checks still hold.
// A lock held longer than the patience (a process of this account that keeps
// it) is not waited for: the start then runs without the channel.
class Deciding final {
 public:
  explicit Deciding(const std::string& path)
      : lock_(::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR)) {
    if (!lock_.Valid() || Locked()) return;
    const StartWait waiting;
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!Locked()) {
      if (std::chrono::steady_clock::now() >= deadline) {
        why_ = Unguarded(path + " is held by another process for more than " +
                         std::to_string(std::chrono::duration_cast<std::chrono::seconds>(kPatience).count()) + " s");
        return;
      }
      std::this_thread::sleep_for(kLockPoll);
    }
  }

  // Empty once the start may decide; else why it may not.
  const std::string& WhyNot() const { return why_; }

 private:
  bool Locked() const { return ::flock(lock_.Get(), LOCK_EX | LOCK_NB) == 0; }

  // How often a held lock is tried again.
  static constexpr std::chrono::milliseconds kLockPoll{10};
  FileDescriptor lock_;
  std::string why_;
};

}  // namespace

struct InstanceListener::State {
  FileDescriptor socket;
  std::string path;
  // The socket file this listener made: it removes that one only, not one that
  // a later start put in its place.
  ino_t inode = 0;
  std::function<void()> onKnock;

  ~State() {
    struct stat info {};
    if (::lstat(path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) && info.st_ino == inode) ::unlink(path.c_str());
  }
};

InstanceListener::InstanceListener(std::unique_ptr<State> state) : state_(std::move(state)) {}

InstanceListener::~InstanceListener() = default;

int InstanceListener::KnockDescriptor() const { return state_->socket.Get(); }

void InstanceListener::AnswerKnocks() {
  while (true) {
    const FileDescriptor knock(::accept4(state_->socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!knock.Valid()) {
      if (errno == EINTR) continue;
      return;
    }
    // Only this account may bring the window up; another one's knock is closed unanswered.
    if (PeerUid(knock.Get()) != ::geteuid()) continue;
    state_->onKnock();
    const char answer = '1';
    [[maybe_unused]] const ssize_t sent = ::send(knock.Get(), &answer, 1, MSG_NOSIGNAL);
  }
}

namespace {

// Binds and listens at `path`, where nothing is now.
InstanceClaim Listen(const std::string& path, const sockaddr_un& address, std::function<void()> onKnock) {
  InstanceClaim claim;
  auto state = std::make_unique<InstanceListener::State>();
  state->socket.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = state->socket.Get();
  // The socket's own mode becomes its file's mode at bind, so no other account
  // can knock even for a moment.
  struct stat info {};
  if (!state->socket.Valid() || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0 ||
      ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::lstat(path.c_str(), &info) != 0) {
    claim.whyUnguarded = Unguarded(path + " cannot be bound (" + std::strerror(errno) + ")");
    return claim;
  }
  state->path = path;
  state->inode = info.st_ino;
  if (::listen(fd, SOMAXCONN) != 0) {
    claim.whyUnguarded = Unguarded(path + " cannot listen (" + std::strerror(errno) + ")");
    return claim;
  }
  state->onKnock = std::move(onKnock);
  claim.outcome = InstanceClaim::Outcome::kFirst;
  claim.listener = std::make_unique<InstanceListener>(std::move(state));
  return claim;
}

}  // namespace

std::string InstanceChannelName(const rt::Text& settingsPath) {
  // The settings file as the system finds it; the path as given when it cannot be resolved.
  const std::string native = ToAnsi(settingsPath);
  char resolved[PATH_MAX];
  return InstanceChannelNameOf(::realpath(native.c_str(), resolved) != nullptr ? std::string_view(resolved) : native);
}

namespace {

InstanceClaim ClaimIn(const std::string& folder, const rt::Text& settingsPath, std::function<void()> onKnock) {
  InstanceClaim claim;
  const std::string path = folder + "/" + InstanceChannelName(settingsPath);
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) {
    claim.whyUnguarded = Unguarded(path + " is too long for a socket");
    return claim;
  }
  const Deciding deciding(path + ".lock");
  if (!deciding.WhyNot().empty()) {
    claim.whyUnguarded = deciding.WhyNot();
    return claim;
  }
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      claim.whyUnguarded = Unguarded(path + " cannot be read (" + std::strerror(errno) + ")");
      return claim;
    }
    return Listen(path, *address, std::move(onKnock));
  }
  if (const std::string fault = FaultOfSocket(info); !fault.empty()) {
    claim.whyUnguarded = Unguarded(path + " " + fault + ", not this account's socket; it is left as it is");
    return claim;
  }
  Knock knock = Knock::kNobody;
  {
    // The running widget may take up to the patience twice over to answer.
    const StartWait waiting;
    knock = KnockAt(path, *address, claim.whyUnguarded);
  }
  switch (knock) {
    case Knock::kAnswered:
      claim.outcome = InstanceClaim::Outcome::kHandedOver;
      return claim;
    case Knock::kRefused:
      return claim;
    case Knock::kNobody:
      break;
  }
  // This account's socket that nobody answers: a widget that was killed left it.
  ::unlink(path.c_str());
  return Listen(path, *address, std::move(onKnock));
}

}  // namespace

InstanceClaim ClaimInstanceChannel(const rt::Text& settingsPath, std::function<void()> onKnock) {
  std::string whyUnguarded;
  std::string elsewhere;
  const std::optional<std::string> folder = PrivateFolder(whyUnguarded, elsewhere);
  InstanceClaim claim;
  if (folder) {
    claim = ClaimIn(*folder, settingsPath, std::move(onKnock));
  } else {
    claim.whyUnguarded = whyUnguarded;
  }
  claim.elsewhere = elsewhere;
  return claim;
}

}  // namespace platform
