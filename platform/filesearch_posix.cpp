#include "platform/filesearch.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "platform/codepage.h"
#include "platform/codepage_posix.h"
#include "platform/io_posix.h"
#include "runtime/error.h"

namespace platform {
namespace {

// The Windows wildcard rules: "*" matches any run of characters (dots included),
// "?" exactly one, and letters match without regard to case. Windows also
// ignores case beyond ASCII and matches 8.3 short names; neither exists here,
// and the program's patterns are plain extensions.
bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern) {
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starAt = std::u16string_view::npos;  // last "*" seen, for backtracking
  std::size_t starName = 0;                        // where in the name that "*" began
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      starAt = p++;
      starName = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || rt::AsciiLower(pattern[p]) == rt::AsciiLower(name[n]))) {
      ++p;
      ++n;
    } else if (starAt != std::u16string_view::npos) {
      p = starAt + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == u'*') ++p;
  return p == pattern.size();
}

// Closes a directory stream when it goes out of scope.
class DirectoryStream final {
 public:
  explicit DirectoryStream(DIR* stream) : stream_(stream) {}
  ~DirectoryStream() {
    if (stream_ != nullptr) ::closedir(stream_);
  }
  DirectoryStream(const DirectoryStream&) = delete;
  DirectoryStream& operator=(const DirectoryStream&) = delete;
  DIR* Get() const { return stream_; }

 private:
  DIR* stream_;
};

// Opens the folder to search; nullptr when the search yields no names: the
// pattern could leave the folder, or the folder is missing (or the path runs
// through a file).
DIR* OpenFolder(const rt::Text& folder, const rt::Text& namePattern) {
  if (!IsNamePattern(namePattern)) return nullptr;
  DIR* stream = ::opendir(ToAnsi(folder).c_str());
  const int error = errno;
  if (stream == nullptr && error != ENOENT && error != ENOTDIR) RaiseFromErrno(error);
  return stream;
}

}  // namespace

// The open directory stream of one search and the pattern its names must match.
class FileSearch::Impl {
 public:
  Impl(const rt::Text& folder, const rt::Text& namePattern)
      : stream_(OpenFolder(folder, namePattern)), pattern_(namePattern) {}

  rt::Text Next() {
    if (stream_.Get() == nullptr) return {};
    for (;;) {
      errno = 0;
      const dirent* entry = ::readdir(stream_.Get());
      if (entry == nullptr) {
        const int error = errno;
        if (error != 0) RaiseFromErrno(error);
        return {};
      }
      const std::string name = entry->d_name;
      if (name.empty() || name[0] == '.') continue;  // hidden, and the "." and ".." entries
      const rt::Text text = FromAnsiPath(name);
      if (IsNormalFile(name) && MatchesWildcard(text, pattern_)) return text;
    }
  }

 private:
  // A regular file, or a link to one; an entry that vanished since it was listed
  // or a broken link counts as no file.
  bool IsNormalFile(const std::string& name) const {
    struct stat info {};
    return ::fstatat(::dirfd(stream_.Get()), name.c_str(), &info, 0) == 0 && S_ISREG(info.st_mode);
  }

  DirectoryStream stream_;
  rt::Text pattern_;
};

FileSearch::FileSearch(const rt::Text& folder, const rt::Text& namePattern)
    : impl_(std::make_unique<Impl>(folder, namePattern)) {}

FileSearch::~FileSearch() = default;

rt::Text FileSearch::Next() { return impl_->Next(); }

}  // namespace platform
