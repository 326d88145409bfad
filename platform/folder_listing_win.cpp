/*
 * Lists folders for the scan from the system's batched records, so no file has to be opened for
 * its size. Scan paths are bytes: WidePath turns them into UTF-16 for the system, and AppendName
 * turns names back. InspectScanRoot supplies the volume serial that ListFolder then demands of
 * each folder it opens. ListFolder fills a buffer, walks its records, passes each to the visitor
 * and asks for the next batch until none is left.
 */
#include "platform/folder_listing.h"

#include <windows.h>

#include <cstddef>
#include <memory>

#include "platform/unique_handle_win.h"
#include "runtime/utf8.h"

namespace platform {

const char kScanPathSeparator = '\\';

namespace {

constexpr std::size_t kListingBuffer = 64 * 1024;

ListingProblem ProblemOf(DWORD error) {
  switch (error) {
    case ERROR_ACCESS_DENIED:
    // A folder that another process holds without sharing is reported like one the account may not
    // read.
    case ERROR_SHARING_VIOLATION:
      return ListingProblem::kAccessDenied;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
      return ListingProblem::kVanished;
    case ERROR_DIRECTORY:
      return ListingProblem::kNotAFolder;
    default:
      return ListingProblem::kOther;
  }
}

// UTF-8 to UTF-16, a three-byte surrogate back to its lone unit.
std::wstring WidePath(std::string_view bytes) {
  std::u16string units;
  while (!bytes.empty()) {
    const auto c = static_cast<unsigned char>(bytes[0]);
    // A second byte of A0 to BF after ED marks a surrogate, D800 to DFFF, which is not valid UTF-8
    // and so is handled ahead of the decoder.
    if (c == 0xED && bytes.size() >= 3 && (static_cast<unsigned char>(bytes[1]) & 0xE0) == 0xA0) {
      // For ED B2 80 this is D000 | (32 << 6) | 00 in hexadecimal, which gives the unit DC80.
      units.push_back(static_cast<char16_t>(0xD000 | ((bytes[1] & 0x3F) << 6) | (bytes[2] & 0x3F)));
      bytes.remove_prefix(3);
      continue;
    }
    const rt::Utf8Char decoded = rt::DecodeUtf8(bytes);
    rt::AppendUtf16(units, decoded.value);
    bytes.remove_prefix(decoded.length);
  }
  // The long form of a drive path, for folders deeper than MAX_PATH.
  std::wstring wide = units.size() >= 2 && units[1] == u':' ? L"\\\\?\\" : L"";
  // "D:\a" goes out as "\\?\D:\a". The system takes that form literally, so the path must already
  // use backslashes and hold no "." or ".." parts. Paths without a drive letter get no prefix.
  wide.append(units.begin(), units.end());
  return wide;
}

// Adds to what `out` already holds, so a caller that reuses a string clears it first. A surrogate
// pair is taken as one character.
void AppendName(std::string& out, std::u16string_view units) {
  for (std::size_t at = 0; at < units.size();) {
    const rt::Utf16Char decoded = rt::DecodeUtf16(units.substr(at));
    rt::AppendUtf8(out, decoded.value);
    at += decoded.length;
  }
}

UniqueHandle OpenFolder(const std::string& path) {
  // CreateFileW opens a folder only with FILE_FLAG_BACKUP_SEMANTICS. The wide sharing lets others
  // go on using, renaming or deleting entries meanwhile.
  HANDLE folder = CreateFileW(WidePath(path).c_str(), FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  // The callers test the handle as a truth value, so the failure value is turned into null.
  return UniqueHandle(folder == INVALID_HANDLE_VALUE ? nullptr : folder);
}

}  // namespace

std::string ScanPathOf(const rt::Text& path) {
  std::string bytes;
  AppendName(bytes, path);
  return bytes;
}

ScanRoot InspectScanRoot(const std::string& path) {
  ScanRoot root;
  const UniqueHandle folder = OpenFolder(path);
  BY_HANDLE_FILE_INFORMATION info{};
  if (!folder || !GetFileInformationByHandle(folder.get(), &info)) {
    root.problem = ProblemOf(GetLastError());
    return root;
  }
  if (!(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) root.problem = ListingProblem::kNotAFolder;
  // Both sizes of the root stay 0 here; just the volume is filled in.
  root.volume = info.dwVolumeSerialNumber;
  return root;
}

ListingProblem ListFolder(const std::string& path, std::uint64_t volume, ListingVisitor& visitor) {
  const UniqueHandle folder = OpenFolder(path);
  BY_HANDLE_FILE_INFORMATION self{};
  if (!folder || !GetFileInformationByHandle(folder.get(), &self)) return ProblemOf(GetLastError());
  if (!(self.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return ListingProblem::kNotAFolder;
  if (self.dwVolumeSerialNumber != volume) return ListingProblem::kOther;

  // DWORD-aligned, as the listing's records are.
  auto buffer = std::make_unique<DWORD[]>(kListingBuffer / sizeof(DWORD));
  std::string name;
  // The first call starts at the folder's beginning, and later ones continue where the handle's
  // last batch ended. Restarting each time would repeat the first batch forever.
  for (FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;; kind = FileIdBothDirectoryInfo) {
    if (!GetFileInformationByHandleEx(folder.get(), kind, buffer.get(), kListingBuffer)) {
      const DWORD error = GetLastError();
      return error == ERROR_NO_MORE_FILES ? ListingProblem::kNone : ProblemOf(error);
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(buffer.get());
    for (;;) {
      const auto* record = reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes);
      // FileNameLength counts bytes and the name has no closing zero: 6 bytes are 3 units.
      const std::size_t length = record->FileNameLength / sizeof(wchar_t);
      const wchar_t* units = record->FileName;
      const bool dots = (length == 1 && units[0] == L'.') || (length == 2 && units[0] == L'.' && units[1] == L'.');
      if (!dots) {
        name.clear();
        AppendName(name, std::u16string_view(reinterpret_cast<const char16_t*>(units), length));
        ListedEntry entry;
        // The view points into `name`, which the next entry overwrites; a visitor that keeps the
        // name must copy it.
        entry.name = name;
        const DWORD attributes = record->FileAttributes;
        // Tested before the folder attribute because a junction carries both and would otherwise
        // be listed as a folder. Mounted folders end up here too, so otherVolume stays false.
        if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
          // Symbolic links, junctions and mounted folders are not followed.
          entry.kind = ListedKind::kLink;
        } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
          entry.kind = ListedKind::kFolder;
        } else {
          entry.kind = ListedKind::kFile;
          // The listing gives no link count: every file is counted once by its id.
          entry.mayHaveOtherLinks = true;
        }
        entry.fileId = static_cast<std::uint64_t>(record->FileId.QuadPart);
        entry.allocatedBytes = static_cast<std::uint64_t>(record->AllocationSize.QuadPart);
        entry.apparentBytes = static_cast<std::uint64_t>(record->EndOfFile.QuadPart);
        if (!visitor.Entry(entry)) return ListingProblem::kNone;
      }
      if (record->NextEntryOffset == 0) break;
      // The offset counts from the current record, not from the start of the buffer.
      bytes += record->NextEntryOffset;
    }
  }
}

}  // namespace platform
