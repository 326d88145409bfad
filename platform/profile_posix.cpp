#include "platform/profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/file_descriptor_posix.h"
#include "runtime/text.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kNewLine = "\r\n";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

rt::Text FoldAscii(rt::Text text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

// Section and key names match regardless of the case of A-Z. Bytes that differ
// only in ASCII case are compared once more as characters: in a double-byte code
// page the second byte of a character can look like a letter, and "ア" must not
// match another character whose second byte is the lower-case form.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a == b) return true;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
  }
  return FoldAscii(FromAnsi(a)) == FoldAscii(FromAnsi(b));
}

// The longest start of `bytes`, at most `limit` bytes long, that does not end
// inside a character of the code page. A character has at most four bytes, so
// the cut moves back by three bytes at most; bytes that do not decode anyway
// are cut where they are.
std::size_t CharacterCut(std::string_view bytes, std::size_t limit) {
  if (bytes.size() <= limit) return bytes.size();
  const rt::Text whole = FromAnsi(bytes);
  for (std::size_t cut = limit; cut > 0 && limit - cut < 4; --cut) {
    const rt::Text head = FromAnsi(bytes.substr(0, cut));
    if (std::u16string_view(whole).starts_with(head)) return cut;
  }
  return limit;
}

enum class LineKind { Blank, Comment, Header, Entry };

// What one line of an INI file holds, as views into the line's bytes.
struct LineContent final {
  LineKind kind = LineKind::Blank;
  std::string_view name;   // the section of a header, the key of an entry
  std::string_view value;  // the value of an entry, blanks removed, quotes kept
  bool hasEquals = false;  // an entry without "=" is a key without value
};

LineContent ParseLine(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return {};
  if (text.front() == ';') return {LineKind::Comment, {}, {}, false};
  if (text.front() == '[') {
    const auto close = text.find(']');
    return {LineKind::Header, TrimBlanks(text.substr(1, close == std::string_view::npos ? close : close - 1)), {}, false};
  }
  const auto equals = text.find('=');
  if (equals == std::string_view::npos) return {LineKind::Entry, text, {}, false};
  return {LineKind::Entry, TrimBlanks(text.substr(0, equals)), TrimBlanks(text.substr(equals + 1)), true};
}

std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The path to read and replace: the file a symbolic link points to, so that a
// write replaces that file and not the link.
std::string TargetPath(std::string_view fileName) {
  std::string path(fileName);
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    if (resolved) path = resolved.get();
  }
  return path;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Creates a temporary file beside `path` that no one else uses; its descriptor, or -1.
int CreateTemporary(const std::string& path, std::string& temporaryPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporaryPath = path + ".~" + std::to_string(::getpid()) + "-" + std::to_string(attempt) + ".tmp";
    const int fd = ::open(temporaryPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Replaces the file's contents as one step: the new bytes go to a temporary file
// beside it, which is flushed to disk and renamed over the old file. Until the
// rename the old file is untouched; after it the new one is complete.
bool ReplaceFile(const std::string& path, std::string_view bytes) {
  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;
  // A settings file the user made read-only stays as it is, even for an
  // account whose rights would let it replace the file.
  if (existed && (::access(path.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) return false;
  std::string temporaryPath;
  FileDescriptor fd(CreateTemporary(path, temporaryPath));
  if (!fd.Valid()) return false;
  const bool written = (!existed || ::fchmod(fd.Get(), old.st_mode & 07777) == 0) && WriteAll(fd.Get(), bytes) &&
                       ::fsync(fd.Get()) == 0 && fd.Close() && ::rename(temporaryPath.c_str(), path.c_str()) == 0;
  if (!written) {
    ::unlink(temporaryPath.c_str());
    return false;
  }
  // The rename itself reaches the disk with the folder's entry.
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
  const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folderFd.Valid()) ::fsync(folderFd.Get());
  return true;
}

// One line of the file as it was read: its bytes and its line end ("\r\n", "\n",
// or nothing for a last line without line end).
struct Line final {
  std::string text;
  std::string end;
};

// The lines of one INI file, with the lookups and edits the profile functions
// make on them. Lines that an edit does not touch keep their bytes.
class ProfileFile final {
 public:
  enum class Load { Read, Missing, Failed };

  Load Read(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return Load::Failed;
    // Without O_NONBLOCK a named pipe at the path would hold the open until a
    // writer came; it is refused below like anything else that is not a file.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) return errno == ENOENT || errno == ENOTDIR ? Load::Missing : Load::Failed;
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return Load::Failed;
    std::string bytes;
    char chunk[8192];
    for (;;) {
      const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return Load::Failed;
      if (got == 0) break;
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    Split(bytes);
    return Load::Read;
  }

  std::string Bytes() const {
    std::string bytes = byteOrderMark_;
    for (const Line& line : lines_) bytes += line.text + line.end;
    return bytes;
  }

  // The header line of the first section of that name, or kNotFound.
  std::size_t FindSection(std::string_view name) const { return NextSection(0, name); }

  // The line after the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const {
    std::size_t line = header + 1;
    while (line < lines_.size() && Content(line).kind != LineKind::Header) ++line;
    return line;
  }

  // The first line of the key in the section whose header is at `header`, or kNotFound.
  std::size_t FindKey(std::size_t header, std::string_view key) const {
    for (std::size_t line = header + 1, end = SectionEnd(header); line < end; ++line) {
      if (IsKey(line, key)) return line;
    }
    return kNotFound;
  }

  LineContent Content(std::size_t line) const { return ParseLine(lines_[line].text); }

  // The value of the key, blanks and quotes removed; nullopt when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const {
    const std::size_t header = FindSection(section);
    if (header == kNotFound) return std::nullopt;
    const std::size_t line = FindKey(header, key);
    if (line == kNotFound) return std::nullopt;
    return std::string(Unquoted(Content(line).value));
  }

  // The entries of the first section of that name, as "key=value".
  std::vector<std::string> SectionEntries(std::string_view section) const {
    std::vector<std::string> entries;
    const std::size_t header = FindSection(section);
    if (header == kNotFound) return entries;
    for (std::size_t line = header + 1, end = SectionEnd(header); line < end; ++line) {
      const LineContent content = Content(line);
      if (content.kind != LineKind::Entry) continue;
      std::string entry(content.name);
      if (content.hasEquals) entry.append("=").append(content.value);
      entries.push_back(std::move(entry));
    }
    return entries;
  }

  // Each section name once, as first written, in file order; a header without
  // a name is no entry of the list.
  std::vector<std::string> SectionNames() const {
    std::vector<std::string> names;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
      const LineContent content = Content(line);
      if (content.kind != LineKind::Header || content.name.empty()) continue;
      const auto same = [&](const std::string& known) { return SameName(known, content.name); };
      if (std::none_of(names.begin(), names.end(), same)) names.emplace_back(content.name);
    }
    return names;
  }

  // Sets the first line of the key in the first section of that name; a new key
  // goes after the section's last entry, a new section at the end of the file.
  void SetValue(std::string_view section, std::string_view key, std::string_view value) {
    const std::size_t header = FindSection(section);
    if (header == kNotFound) {
      Insert(lines_.size(), "[" + std::string(section) + "]");
      Insert(lines_.size(), std::string(key) + "=" + std::string(value));
      return;
    }
    const std::size_t line = FindKey(header, key);
    if (line == kNotFound) {
      std::size_t after = header;
      for (std::size_t other = header + 1, end = SectionEnd(header); other < end; ++other) {
        if (Content(other).kind == LineKind::Entry) after = other;
      }
      Insert(after + 1, std::string(key) + "=" + std::string(value));
      return;
    }
    // The line keeps its indent, its spelling of the key and its line end.
    std::string& text = lines_[line].text;
    const std::string_view written = Content(line).name;
    std::string replaced = text.substr(0, static_cast<std::size_t>(written.data() - text.data()));
    replaced.append(written).append("=").append(value);
    text = std::move(replaced);
  }

  // Removes every line of the key from the first section of that name.
  void RemoveKey(std::string_view section, std::string_view key) {
    const std::size_t header = FindSection(section);
    if (header == kNotFound) return;
    for (std::size_t line = SectionEnd(header); line-- > header + 1;) {
      if (IsKey(line, key)) lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(line));
    }
  }

  // Removes every section of that name with all its lines.
  void RemoveSection(std::string_view section) {
    for (std::size_t header = FindSection(section); header != kNotFound; header = NextSection(header, section)) {
      lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(header),
                   lines_.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
    }
  }

 private:
  void Split(std::string_view bytes) {
    if (bytes.starts_with(kByteOrderMark)) {
      byteOrderMark_ = kByteOrderMark;
      bytes.remove_prefix(kByteOrderMark.size());
    }
    while (!bytes.empty()) {
      const auto newline = bytes.find('\n');
      std::string_view text = bytes.substr(0, newline);
      std::string_view end;
      if (newline != std::string_view::npos) {
        const bool crlf = text.ends_with('\r');
        if (crlf) text.remove_suffix(1);
        end = bytes.substr(text.size(), crlf ? 2 : 1);
      }
      lines_.push_back({std::string(text), std::string(end)});
      bytes.remove_prefix(text.size() + end.size());
    }
  }

  std::size_t NextSection(std::size_t from, std::string_view name) const {
    for (std::size_t line = from; line < lines_.size(); ++line) {
      const LineContent content = Content(line);
      if (content.kind == LineKind::Header && SameName(content.name, name)) return line;
    }
    return kNotFound;
  }

  bool IsKey(std::size_t line, std::string_view key) const {
    const LineContent content = Content(line);
    return content.kind == LineKind::Entry && SameName(content.name, key);
  }

  // New lines end in CR LF; a last line without line end gets one first.
  void Insert(std::size_t at, std::string text) {
    if (at == lines_.size() && !lines_.empty() && lines_.back().end.empty()) lines_.back().end = kNewLine;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), std::string(kNewLine)});
  }

  std::string byteOrderMark_;
  std::vector<Line> lines_;
};

// Places entries in the buffer as a NUL-ended list, whole entries only.
std::size_t PlaceList(const std::vector<std::string>& entries, std::span<char> buffer) {
  if (buffer.empty()) return 0;
  std::size_t used = 0;
  for (const std::string& entry : entries) {
    // Room for the entry, its NUL and the NUL that ends the list.
    if (used + entry.size() + 2 > buffer.size()) {
      buffer[used] = '\0';
      return buffer.size() >= 2 ? buffer.size() - 2 : 0;
    }
    std::copy(entry.begin(), entry.end(), buffer.begin() + static_cast<std::ptrdiff_t>(used));
    used += entry.size();
    buffer[used++] = '\0';
  }
  buffer[used] = '\0';
  return used;
}

// A text that a write would turn into different lines than the ones meant.
bool BreaksLines(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

bool WritableNames(std::string_view section, std::optional<std::string_view> key,
                   std::optional<std::string_view> value) {
  if (BreaksLines(section) || section.find(']') != section.npos) return false;
  if (key && (BreaksLines(*key) || key->find('=') != key->npos || key->starts_with('[') || key->starts_with(';'))) {
    return false;
  }
  return !value || !BreaksLines(*value);
}

// The numeric value at the start of a text: an optional sign, then decimal
// digits or "0x" and hexadecimal digits; 0 when no digit follows. Beyond the
// 32-bit range the nearest 32-bit value.
std::int32_t LeadingNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  int base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && std::isxdigit(static_cast<unsigned char>(text[2]))) {
    base = 16;
    text.remove_prefix(2);
  }
  constexpr std::int64_t kCap = std::int64_t{1} << 32;
  std::int64_t magnitude = 0;
  for (const char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c))) {
      digit = FoldAscii(c) - 'A' + 10;
    } else {
      break;
    }
    magnitude = std::min(magnitude * base + digit, kCap);
  }
  const std::int64_t number = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(number, INT32_MIN, INT32_MAX));
}

// The value of a key as read, or nullopt when the file, section or key is missing.
std::optional<std::string> ReadValue(std::string_view section, std::string_view key, std::string_view fileName) {
  ProfileFile file;
  if (file.Read(std::string(fileName)) != ProfileFile::Load::Read) return std::nullopt;
  return file.Value(TrimBlanks(section), TrimBlanks(key));
}

}  // namespace

std::size_t GetPrivateProfileStringA(std::string_view section, std::string_view key, std::string_view defaultValue,
                                     std::span<char> buffer, std::string_view fileName) {
  if (buffer.empty()) return 0;
  const std::optional<std::string> found = ReadValue(section, key, fileName);
  std::string_view text = defaultValue.substr(0, defaultValue.find_last_not_of(kBlanks) + 1);
  if (found) text = *found;
  const std::size_t length = CharacterCut(text, buffer.size() - 1);
  std::copy_n(text.begin(), length, buffer.begin());
  buffer[length] = '\0';
  return length;
}

std::int32_t GetPrivateProfileIntA(std::string_view section, std::string_view key, std::int32_t defaultValue,
                                   std::string_view fileName) {
  const std::optional<std::string> found = ReadValue(section, key, fileName);
  if (!found || found->empty()) return defaultValue;
  return LeadingNumber(*found);
}

bool WritePrivateProfileStringA(std::string_view section, std::optional<std::string_view> key,
                                std::optional<std::string_view> value, std::string_view fileName) {
  section = TrimBlanks(section);
  if (key) key = TrimBlanks(*key);
  if (!WritableNames(section, key, value)) return false;
  const std::string path = TargetPath(fileName);
  ProfileFile file;
  const ProfileFile::Load load = file.Read(path);
  if (load == ProfileFile::Load::Failed) return false;
  const std::string before = file.Bytes();
  if (!key) {
    file.RemoveSection(section);
  } else if (!value) {
    file.RemoveKey(section, *key);
  } else {
    file.SetValue(section, *key, *value);
  }
  const std::string after = file.Bytes();
  // Nothing to change: a removal of what is not there, or the same value again.
  if (after == before) return true;
  return ReplaceFile(path, after);
}

std::size_t GetPrivateProfileSectionA(std::string_view section, std::span<char> buffer, std::string_view fileName) {
  ProfileFile file;
  std::vector<std::string> entries;
  if (file.Read(std::string(fileName)) == ProfileFile::Load::Read) entries = file.SectionEntries(TrimBlanks(section));
  return PlaceList(entries, buffer);
}

std::size_t GetPrivateProfileSectionNamesA(std::span<char> buffer, std::string_view fileName) {
  ProfileFile file;
  std::vector<std::string> names;
  if (file.Read(std::string(fileName)) == ProfileFile::Load::Read) names = file.SectionNames();
  return PlaceList(names, buffer);
}

}  // namespace platform
