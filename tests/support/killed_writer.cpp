/*
 * Forks a child that writes in an endless loop and reports each success through a pipe, so the
 * parent can time its SIGKILL by progress instead of by the clock.
 */
#include "tests/support/killed_writer.h"

#ifndef _WIN32

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {

int KillDuringWrites(int round, const std::function<bool(int)>& write) {
  int progress[2];
  if (::pipe(progress) != 0) return 0;
  const pid_t child = ::fork();
  if (child < 0) return 0;
  if (child == 0) {
    ::close(progress[0]);
    // One byte down the pipe after each write that has ended.
    for (int i = 0;; ++i) {
      if (write(i) && ::write(progress[1], "w", 1) != 1) ::_exit(1);
    }
  }
  ::close(progress[1]);
  // Room for the largest target: round 5 waits for 1 + 5 % 3 = 3 bytes.
  char ended[3];
  int got = 0;
  for (const int wanted = 1 + round % 3; got < wanted;) {
    const ssize_t n = ::read(progress[0], ended, static_cast<std::size_t>(wanted - got));
    // End of file arrives if the child dies early, because the parent closed its own write end.
    if (n <= 0) break;
    got += static_cast<int>(n);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(progress[0]);
  return got;
}

}  // namespace test

#endif
