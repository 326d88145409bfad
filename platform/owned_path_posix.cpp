#include "platform/owned_path.h"

#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <memory>
#include <vector>

namespace platform {
namespace {

// As many links as the kernel follows on one path.
constexpr int kMaxLinks = 40;

std::deque<std::string> Components(std::string_view path) {
  std::deque<std::string> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    if (!part.empty() && part != ".") parts.emplace_back(part);
    if (slash == path.npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

std::string Joined(const std::vector<std::string>& folders, std::string_view last = {}) {
  std::string path;
  for (const std::string& folder : folders) path += "/" + folder;
  if (!last.empty()) path += "/" + std::string(last);
  return path.empty() ? "/" : path;
}

bool TrustedOwner(uid_t owner) { return owner == ::geteuid() || owner == 0; }

// Inside a user namespace that does not map the system's root, the system's
// folders show the overflow uid as their owner; as folders they are root's.
bool UnmappedRoot(uid_t owner) {
  static const bool rootUnmapped = [] {
    std::ifstream map("/proc/self/uid_map");
    std::uint64_t inside = 0, outside = 0, count = 0;
    for (; map >> inside >> outside >> count;) {
      if (outside == 0) return false;
    }
    return map.eof();
  }();
  static const uid_t overflow = [] {
    std::ifstream file("/proc/sys/kernel/overflowuid");
    uid_t uid = 65534;
    file >> uid;
    return uid;
  }();
  return rootUnmapped && owner == overflow;
}

// The user's own private group (the usual umask 002 setup gives folders its
// write bit): the user's primary group, listing no other account as member.
bool OwnPrivateGroup(gid_t gid) {
  if (gid != ::getegid()) return false;
  const struct passwd* user = ::getpwuid(::geteuid());
  const struct group* group = ::getgrgid(gid);
  if (user == nullptr || group == nullptr) return false;
  for (char** member = group->gr_mem; *member != nullptr; ++member) {
    if (std::string_view(*member) != user->pw_name) return false;
  }
  return true;
}

// A folder that others may write lets them swap its entries, unless it is
// sticky. Write for the user's own private group lets no one else in.
bool OthersMayReplaceEntries(const struct stat& folder) {
  if ((folder.st_mode & S_ISVTX) != 0) return false;
  if ((folder.st_mode & S_IWOTH) != 0) return true;
  return (folder.st_mode & S_IWGRP) != 0 && !OwnPrivateGroup(folder.st_gid);
}

bool TrustedFolder(const struct stat& folder) {
  return S_ISDIR(folder.st_mode) && (TrustedOwner(folder.st_uid) || UnmappedRoot(folder.st_uid)) &&
         !OthersMayReplaceEntries(folder);
}

// The link's target; `size` is the link's stated size, which some file systems
// leave at 0.
std::optional<std::string> LinkTarget(const std::string& link, std::size_t size) {
  const std::size_t room = size > 0 ? size : PATH_MAX;
  std::string target(room + 1, '\0');
  const ssize_t got = ::readlink(link.c_str(), target.data(), target.size());
  if (got <= 0 || static_cast<std::size_t>(got) > room) return std::nullopt;
  target.resize(static_cast<std::size_t>(got));
  return target;
}

}  // namespace

std::optional<std::string> OwnedSettingsPath(std::string_view path) {
  if (path.empty() || path.find('\0') != path.npos) return std::nullopt;
  std::string start(path);
  if (!path.starts_with('/')) {
    const std::unique_ptr<char, decltype(&std::free)> here(::getcwd(nullptr, 0), &std::free);
    if (!here) return std::nullopt;
    start = std::string(here.get()) + "/" + start;
  }
  std::deque<std::string> rest = Components(start);
  std::vector<std::string> folders;  // the way so far, every one a trusted folder
  struct stat info {};
  if (::lstat("/", &info) != 0 || !TrustedFolder(info)) return std::nullopt;
  int links = 0;
  while (!rest.empty()) {
    const std::string name = rest.front();
    rest.pop_front();
    if (name == "..") {
      if (!folders.empty()) folders.pop_back();
      continue;
    }
    const std::string entry = Joined(folders, name);
    if (::lstat(entry.c_str(), &info) != 0) {
      if (errno != ENOENT) return std::nullopt;
      // What is missing is made by the user; the rest of the way is taken as written.
      std::string missing = entry;
      for (const std::string& part : rest) missing += "/" + part;
      return missing;
    }
    if (S_ISLNK(info.st_mode)) {
      if (!TrustedOwner(info.st_uid) || ++links > kMaxLinks) return std::nullopt;
      const std::optional<std::string> target = LinkTarget(entry, static_cast<std::size_t>(info.st_size));
      if (!target) return std::nullopt;
      if (target->starts_with('/')) folders.clear();
      std::deque<std::string> parts = Components(*target);
      rest.insert(rest.begin(), parts.begin(), parts.end());
      continue;
    }
    if (rest.empty()) {
      // The file itself: the user's own, or something that is no file, which
      // a read or write then refuses as such.
      if (S_ISREG(info.st_mode) && info.st_uid != ::geteuid()) return std::nullopt;
      return entry;
    }
    if (!TrustedFolder(info)) return std::nullopt;
    folders.push_back(name);
  }
  return Joined(folders);
}

}  // namespace platform
