/*
 * Implements five helpers twice, once per platform. On POSIX, sizes come from a du process,
 * locking uses mode bits, and RunApart forks a child that drops two capabilities and sends the
 * body's string back through a pipe. On Windows, sizes come from a recursive walk that remembers
 * file identities, locking replaces the access list, and RunApart calls the body in place. A test
 * that compares sizes over a locked folder has to count inside RunApart too, so that both counts
 * meet the same refusal.
 */
#include "tests/scan/scan_fixture.h"

#include <cstdio>
#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <aclapi.h>
#include <set>
#include <tuple>
#else
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace test {

#ifndef _WIN32

std::uint64_t OtherCountOf(const std::filesystem::path& folder) {
  const std::string command = "du -sx --block-size=1 -- '" + folder.string() + "' 2>/dev/null";
  std::FILE* du = ::popen(command.c_str(), "r");
  if (du == nullptr) throw std::runtime_error("du does not start");
  unsigned long long bytes = 0;
  // Reads the leading number and leaves the path after it. The exit status of du is not consulted,
  // so a total printed despite an unreadable folder below still counts.
  const bool read = std::fscanf(du, "%llu", &bytes) == 1;
  ::pclose(du);
  if (!read) throw std::runtime_error("du gives no total for " + folder.string());
  return bytes;
}

void LockFolder(const std::filesystem::path& folder) {
  std::filesystem::permissions(folder, std::filesystem::perms::none);
}

void UnlockFolder(const std::filesystem::path& folder) {
  // Gives the owner mode 0700, whatever the mode was before the lock.
  std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

namespace {

// Root reads every folder by these two rights; without them in the bounding set
// too, no program it starts (du) has them back.
void GiveUpReadingEveryFolder() {
  for (const int right : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) ::prctl(PR_CAPBSET_DROP, right, 0, 0, 0);
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) != 0) return;
  // Both capability numbers lie below 32, so their bits are in data[0]: with values 1 and 2 the
  // mask clears 0x6. The other rights stay as capget returned them.
  const auto mask = ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
  data[0].effective &= mask;
  data[0].permitted &= mask;
  data[0].inheritable &= mask;
  ::syscall(SYS_capset, &header, data);
}

}  // namespace

std::string RunApart(const std::function<std::string()>& body) {
  int pipe[2];
  if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    GiveUpReadingEveryFolder();
    std::string report;
    // An exception becomes the report's text, because unwinding further would carry the child into
    // its copy of the test runner.
    try {
      report = body();
    } catch (const std::exception& e) {
      report = std::string("failed: ") + e.what();
    }
    // A pipe may take only part of a long report, so each write goes on from where the last one
    // stopped.
    for (std::size_t at = 0; at < report.size();) {
      const ssize_t wrote = ::write(pipe[1], report.data() + at, report.size() - at);
      if (wrote <= 0) break;
      at += static_cast<std::size_t>(wrote);
    }
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string report;
  char buffer[4096];
  // Reading ends when no write end is open, hence the parent's close above. It comes before
  // waitpid because a child with more text than the pipe holds would block in write and never
  // exit.
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    report.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return report;
}

std::filesystem::path PathOfName(const std::filesystem::path& folder, const std::string& nameBytes) {
  return folder / std::filesystem::path(nameBytes);
}

#else

namespace {

struct Identity {
  DWORD volume, high, low;
  bool operator<(const Identity& o) const { return std::tie(volume, high, low) < std::tie(o.volume, o.high, o.low); }
};

// The caller's set goes down through the recursion, so a file with names in several folders adds
// its bytes once.
void Count(const std::filesystem::path& folder, std::set<Identity>& seen, std::uint64_t& bytes) {
  WIN32_FIND_DATAW found;
  HANDLE search = ::FindFirstFileW((folder / L"*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    const std::filesystem::path path = folder / name;
    // Tested before the directory flag, since a junction carries both and would otherwise be
    // entered.
    if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) continue;
    if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      Count(path, seen, bytes);
      continue;
    }
    HANDLE file =
        ::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) continue;
    BY_HANDLE_FILE_INFORMATION identity{};
    FILE_STANDARD_INFO sizes{};
    // The insert comes last, so a file enters the set only when its sizes were read too.
    if (::GetFileInformationByHandle(file, &identity) &&
        ::GetFileInformationByHandleEx(file, FileStandardInfo, &sizes, sizeof sizes) &&
        seen.insert({identity.dwVolumeSerialNumber, identity.nFileIndexHigh, identity.nFileIndexLow}).second)
      bytes += static_cast<std::uint64_t>(sizes.AllocationSize.QuadPart);
    ::CloseHandle(file);
  } while (::FindNextFileW(search, &found));
  ::FindClose(search);
}

void SetAccessList(const std::filesystem::path& folder, ACL* list) {
  std::wstring path = folder.wstring();
  ::SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION | PROTECTED_DACL_SECURITY_INFORMATION,
                          nullptr, nullptr, list, nullptr);
}

}  // namespace

std::uint64_t OtherCountOf(const std::filesystem::path& folder) {
  std::set<Identity> seen;
  std::uint64_t bytes = 0;
  Count(folder, seen, bytes);
  return bytes;
}

void LockFolder(const std::filesystem::path& folder) {
  // A list with no entries refuses everyone, whereas a null list would admit everyone.
  ACL empty;
  ::InitializeAcl(&empty, sizeof empty, ACL_REVISION);
  SetAccessList(folder, &empty);
}

void UnlockFolder(const std::filesystem::path& folder) {
  std::wstring path = folder.wstring();
  // Inherited from the parent again.
  ::SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT,
                          DACL_SECURITY_INFORMATION | UNPROTECTED_DACL_SECURITY_INFORMATION, nullptr, nullptr, nullptr,
                          nullptr);
}

// An exception from the body reaches the caller here instead of becoming text.
std::string RunApart(const std::function<std::string()>& body) { return body(); }

std::filesystem::path PathOfName(const std::filesystem::path& folder, const std::string& nameBytes) {
  // UTF-8, a lone surrogate in its three-byte form.
  std::wstring units;
  for (std::size_t at = 0; at < nameBytes.size();) {
    const auto c = static_cast<unsigned char>(nameBytes[at]);
    // The lead byte gives the length. For ED A0 80 it is 3, and the value grows from 0xD to 0x360
    // to 0xD800, pushed below as a single unit.
    const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t value = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < length; ++k) value = (value << 6) | (static_cast<unsigned char>(nameBytes[at + k]) & 0x3F);
    at += static_cast<std::size_t>(length);
    // Values past 16 bits become a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00.
    if (value >= 0x10000) {
      units.push_back(static_cast<wchar_t>(0xD800 + ((value - 0x10000) >> 10)));
      units.push_back(static_cast<wchar_t>(0xDC00 + ((value - 0x10000) & 0x3FF)));
    } else {
      units.push_back(static_cast<wchar_t>(value));
    }
  }
  return folder / units;
}

#endif

}  // namespace test
