#include "platform/qt/instance_channel.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QSocketNotifier>

#include <cstring>
#include <optional>

#include "platform/file_descriptor_posix.h"

namespace platform {
namespace {

// The socket address of `path`; none when it is too long for one.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) return std::nullopt;
  std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
  return address;
}

bool Connect(int fd, const sockaddr_un& address) {
  return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

}  // namespace

bool KnockAtRunningInstance(const QString& name, std::chrono::milliseconds patience) {
  const std::optional<sockaddr_un> address = AddressOf(QFile::encodeName(name));
  if (!address) return false;
  FileDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket.Valid()) return false;
  // A listener whose queue of knocks is full keeps connect waiting; the same
  // patience bounds that wait and the wait for the answer.
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(patience);
  timeval limit{};
  limit.tv_sec = static_cast<time_t>(seconds.count());
  limit.tv_usec = static_cast<suseconds_t>(std::chrono::duration_cast<std::chrono::microseconds>(patience - seconds).count());
  ::setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  ::setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  if (!Connect(socket.Get(), *address)) return false;
  // The listener answers once it has brought its window up.
  char answer = 0;
  [[maybe_unused]] const ssize_t answered = ::read(socket.Get(), &answer, 1);
  return true;
}

struct InstanceListener::Bound final {
  FileDescriptor socket;
  // The file the socket is bound to, once it is.
  QByteArray path;
  // Declared last, so it stops watching before the socket is closed.
  std::unique_ptr<QSocketNotifier> notifier;

  ~Bound() {
    if (!path.isEmpty()) ::unlink(path.constData());
  }
};

InstanceListener::InstanceListener(const QString& name, std::function<void()> onKnock) {
  const QByteArray path = QFile::encodeName(name);
  const std::optional<sockaddr_un> address = AddressOf(path);
  if (!address) return;
  auto bound = std::make_unique<Bound>();
  bound->socket.Reset(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  const int fd = bound->socket.Get();
  // The socket's own mode becomes its file's mode at bind, so no other account
  // can knock even for a moment.
  if (!bound->socket.Valid() || ::fchmod(fd, S_IRUSR | S_IWUSR) != 0) return;
  ::unlink(path.constData());
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) return;
  bound->path = path;
  if (::listen(fd, SOMAXCONN) != 0) return;
  bound->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  QObject::connect(bound->notifier.get(), &QSocketNotifier::activated, bound->notifier.get(),
                   [fd, onKnock = std::move(onKnock)] {
                     while (true) {
                       const FileDescriptor knock(::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC));
                       if (!knock.Valid()) return;
                       onKnock();
                       const char answer = '1';
                       [[maybe_unused]] const ssize_t sent = ::send(knock.Get(), &answer, 1, MSG_NOSIGNAL);
                     }
                   });
  bound_ = std::move(bound);
}

InstanceListener::~InstanceListener() = default;

}  // namespace platform
