#pragma once
// What the scanner tests need of the system beside the scanner itself: an
// independent count of what a folder takes, a folder nobody may read, and a
// child process for what must not touch the test process.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace test {

// The allocated bytes of the folder and everything below it on its file
// system, each file once, found another way than the scanner's: on POSIX
// `du -sx --block-size=1`; on Windows every file opened one by one
// (FileStandardInfo), reparse points not entered, folders counting nothing of
// their own as a folder listing gives them.
std::uint64_t OtherCountOf(const std::filesystem::path& folder);

// No account may list the folder (POSIX: mode 000; Windows: an empty access
// list); Unlock gives it back to its owner.
void LockFolder(const std::filesystem::path& folder);
void UnlockFolder(const std::filesystem::path& folder);

// Runs `body` where nothing it does reaches the test process and returns what
// it returned. On POSIX: a forked child that has also given up root's right to
// read any folder, so a locked folder is locked for it; on Windows: here.
std::string RunApart(const std::function<std::string()>& body);

// The path of a file name's bytes as the scan keeps them.
std::filesystem::path PathOfName(const std::filesystem::path& folder, const std::string& nameBytes);

}  // namespace test
