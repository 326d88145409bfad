#include "platform/file_manager.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace platform {
namespace {

// Runs the program of `argv` (ended by a null) in a grandchild, so no child is
// left to reap; true when the program could be executed.
bool Launch(const char* const* argv) {
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const char* program = argv[0];
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    if (::fork() == 0) {
      ::execvp(program, const_cast<char* const*>(argv));
      const char failed = 1;  // the pipe closes on a successful exec, empty
      (void)!::write(report[1], &failed, 1);
      ::_exit(127);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
  }
  char failed = 0;
  ssize_t got;
  while ((got = ::read(report[0], &failed, 1)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  return got == 0;
}

}  // namespace

bool ShowFolder(const std::string& folder) {
  const char* const xdgOpen[] = {"xdg-open", folder.c_str(), nullptr};
  const char* const gioOpen[] = {"gio", "open", folder.c_str(), nullptr};
  return Launch(xdgOpen) || Launch(gioOpen);
}

}  // namespace platform
