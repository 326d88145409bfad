#pragma once
// A writer killed in the middle of its writes, for the tests that a kill leaves
// a whole file. POSIX only.
#ifndef _WIN32

#include <functional>

namespace test {

// Forks a writer that calls write(0), write(1), ... without end, and kills it
// with SIGKILL once 1 + round % 3 of its writes have returned true, during a
// later one. The number of writes it saw end; 0 when the writer ended none.
int KillDuringWrites(int round, const std::function<bool(int)>& write);

}  // namespace test

#endif
