#pragma once
// The POSIX calls the platform stand-ins share: the one table from errno to the
// program's error kinds, and whole reads and writes that go on after a signal.
// For the POSIX side of the platform stand-ins only.

#include <string>
#include <string_view>

#include "runtime/error.h"

namespace platform {

// The program's error kind for a failed call's errno.
rt::ErrorKind ErrorKindOf(int error);
[[noreturn]] void RaiseFromErrno(int error);

// Writes every byte, again where a signal cut a write short; false (errno set)
// when a write fails.
bool WriteAll(int fd, std::string_view bytes);

// Appends everything from the descriptor's position to the end of the file, or
// `most` bytes when it holds more, again where a signal cut a read short; false
// (errno set) when a read fails.
bool ReadAll(int fd, std::string& bytes, std::size_t most = std::string::npos);

}  // namespace platform
