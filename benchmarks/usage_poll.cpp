// The window thread's side of a scan: a loop that polls the scanner as a
// window's event loop would (at most once a millisecond, when ticked) and
// stamps how long each Poll held it and how soon the first entries were in
// the tree. Prints "first_entries_ms longest_poll_ms polls entries".
// Usage: bench_usage_poll FOLDER

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "scan/scanner.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: bench_usage_poll FOLDER\n", stderr);
    return 2;
  }
  using Clock = std::chrono::steady_clock;
  std::atomic<bool> ticked{false};
  const auto start = Clock::now();
  scan::Scanner scanner(argv[1], [&ticked] { ticked = true; });
  double firstEntries = -1, longestPoll = 0;
  long polls = 0;
  while (!scanner.Progress().finished) {
    if (!ticked.exchange(false)) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    const auto before = Clock::now();
    scanner.Poll();
    const auto after = Clock::now();
    ++polls;
    longestPoll = std::max(longestPoll, std::chrono::duration<double, std::milli>(after - before).count());
    if (firstEntries < 0 && scanner.Tree().Size() > 1)
      firstEntries = std::chrono::duration<double, std::milli>(after - start).count();
    // A window would draw here.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::printf("%.2f %.2f %ld %zu\n", firstEntries, longestPoll, polls, scanner.Tree().Size());
  return 0;
}
