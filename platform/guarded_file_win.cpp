/*
 * Reads, replaces and appends to whole files while refusing names that hold a link, a folder or a
 * device. Every operation opens the name through OpenName and has Unusable judge the opened handle
 * before file data is read or written, so the check and the use concern the same object.
 * Replacement checks the target, writes a file beside it and moves that over the name. Failures
 * come back as a reason in words; nothing here raises an error of its own.
 */
#include "platform/guarded_file.h"

#include <windows.h>

#include "platform/unique_handle_win.h"

namespace platform {
namespace {

// The system's words for an error code, without the line end.
std::string SystemReason(DWORD error) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address here,
  // hence the cast of a pointer to a pointer and the LocalFree. IGNORE_INSERTS leaves marks such
  // as %1 alone, as no arguments are given for them.
  char* text = nullptr;
  const DWORD length =
      ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // A code the system has no words for, say 12345, becomes "error 12345", so a refusal still
  // carries a reason.
  std::string reason = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
  if (text != nullptr) ::LocalFree(text);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
  return reason;
}

std::string TooLarge(std::size_t limit) { return "it is larger than " + std::to_string(limit) + " bytes"; }

bool MissingError(DWORD error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }

// Opens the name itself, a link or junction there included, never what it
// points to.
UniqueHandle OpenName(const FilePath& path, DWORD access, DWORD disposition) {
  HANDLE file = ::CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              disposition, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  // A folder does not open without FILE_FLAG_BACKUP_SEMANTICS, so it is normally turned away here
  // with the system's error, before Unusable sees it.
  return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Why the opened name is not a file to use; empty when it is a regular file.
std::string Unusable(HANDLE file) {
  // Pipes and consoles are sorted out first, since the attributes asked for below belong to files
  // on a disk.
  if (::GetFileType(file) != FILE_TYPE_DISK) return "it is not a regular file";
  BY_HANDLE_FILE_INFORMATION info{};
  if (!::GetFileInformationByHandle(file, &info)) return SystemReason(::GetLastError());
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) return "it is a symbolic link or junction";
  if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return "it is not a regular file";
  return {};
}

// Why the name may not be replaced; empty when it may (a missing name too).
std::string Unreplaceable(const FilePath& path) {
  // Access 0 is enough to query attributes and asks for no right to read or write the contents.
  const UniqueHandle file = OpenName(path, 0, OPEN_EXISTING);
  if (!file) return MissingError(::GetLastError()) ? std::string() : SystemReason(::GetLastError());
  return Unusable(file.get());
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD written = 0;
    // WriteFile takes a 32-bit count, so long data goes in pieces of at most 1 GiB: 2.5 GiB takes
    // at least three calls.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr)) return false;
    // Success with nothing written would repeat this loop without end, so it is turned into an
    // error that callers can report.
    if (written == 0) {
      ::SetLastError(ERROR_DISK_FULL);
      return false;
    }
    bytes.remove_prefix(written);
  }
  return true;
}

GuardedWrite Refused(std::string reason) { return {false, std::move(reason)}; }

}  // namespace

GuardedRead ReadGuardedFile(const FilePath& path, std::size_t limit) {
  const UniqueHandle file = OpenName(path, GENERIC_READ, OPEN_EXISTING);
  if (!file) {
    const DWORD error = ::GetLastError();
    if (MissingError(error)) return {GuardedRead::Load::Missing, {}, {}};
    return {GuardedRead::Load::Refused, {}, SystemReason(error)};
  }
  if (std::string why = Unusable(file.get()); !why.empty()) return {GuardedRead::Load::Refused, {}, std::move(why)};
  LARGE_INTEGER size{};
  if (!::GetFileSizeEx(file.get(), &size)) return {GuardedRead::Load::Refused, {}, SystemReason(::GetLastError())};
  // Turns away an oversized file before any of it is read.
  if (static_cast<unsigned long long>(size.QuadPart) > limit) return {GuardedRead::Load::Refused, {}, TooLarge(limit)};
  GuardedRead read{GuardedRead::Load::Read, {}, {}};
  char buffer[65536];
  // The append is the loop's last step, so a block is added only after the checks below have
  // passed it.
  for (DWORD got = 0;; read.bytes.append(buffer, got)) {
    if (!::ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
      return {GuardedRead::Load::Refused, {}, SystemReason(::GetLastError())};
    }
    if (got == 0) break;
    // The file may have grown since its size was taken. With a limit of 100000 and 65536 bytes
    // held, a block of 34464 still fits and one of 34465 is refused; the part already read is not
    // returned.
    if (read.bytes.size() + got > limit) return {GuardedRead::Load::Refused, {}, TooLarge(limit)};
  }
  return read;
}

GuardedWrite ReplaceGuardedFile(const FilePath& path, std::string_view bytes) {
  if (std::string why = Unreplaceable(path); !why.empty()) return Refused(std::move(why));
  const FilePath fresh = path + L".new";
  // A temporary file a killed write left is removed; anything else at that
  // name is left alone.
  if (Unreplaceable(fresh).empty()) ::DeleteFileW(fresh.c_str());
  GuardedWrite write{true, {}};
  {
    // CREATE_NEW fails if something still holds the name. Returning at once is right then, because
    // this call has made no file to remove.
    const UniqueHandle file = OpenName(fresh, GENERIC_WRITE, CREATE_NEW);
    if (!file) return Refused(SystemReason(::GetLastError()));
    if (!WriteAll(file.get(), bytes) || !::FlushFileBuffers(file.get())) {
      // The reason is fetched inside the block, before closing the handle can change the last
      // error.
      write = Refused(SystemReason(::GetLastError()));
    }
  }
  // The handle is closed by now. The move stays within one folder, so it is a rename, and until it
  // succeeds the old file keeps its contents.
  if (write.done && !::MoveFileExW(fresh.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    write = Refused(SystemReason(::GetLastError()));
  }
  if (!write.done) ::DeleteFileW(fresh.c_str());
  return write;
}

GuardedWrite AppendGuardedLines(const FilePath& path, std::string_view lines, std::size_t limit) {
  const UniqueHandle file = OpenName(path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS);
  if (!file) return Refused(SystemReason(::GetLastError()));
  if (std::string why = Unusable(file.get()); !why.empty()) return Refused(std::move(why));
  LARGE_INTEGER end{};
  const LARGE_INTEGER zero{};
  // Moving to the end yields the old length and also leaves the position where WriteAll has to
  // start.
  if (!::SetFilePointerEx(file.get(), zero, &end, FILE_END)) return Refused(SystemReason(::GetLastError()));
  const auto before = static_cast<std::size_t>(end.QuadPart);
  // The first test keeps the subtraction from wrapping below zero. With a limit of 1000 and 990
  // bytes present, 10 more are accepted and 11 refused.
  if (before > limit || lines.size() > limit - before) {
    return Refused("it would grow beyond " + std::to_string(limit) + " bytes");
  }
  if (!WriteAll(file.get(), lines)) {
    // Kept now because the calls that cut the file back may replace the last error. SetEndOfFile
    // cuts at the current position, so the pointer goes back to the old end first.
    const DWORD error = ::GetLastError();
    // A part of a line would glue the next one to it: the file ends where it did.
    if (!::SetFilePointerEx(file.get(), end, nullptr, FILE_BEGIN) || !::SetEndOfFile(file.get())) {
      return Refused(SystemReason(error) + ", and cutting back failed");
    }
    return Refused(SystemReason(error));
  }
  return {true, {}};
}

}  // namespace platform
