#include "drives/mountinfo.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace drives::mountinfo {
namespace {

// One line of the table: the fields the drive rules look at.
struct Mount final {
  std::string device;      // "major:minor" of the mounted file system
  std::string mountPoint;  // unescaped
  std::string type;
  std::string source;  // unescaped
};

// Kernel file systems for network shares.
constexpr std::array<std::string_view, 9> kNetworkTypes = {"nfs", "nfs4", "cifs",      "smb3", "smbfs",
                                                           "afs", "ceph", "glusterfs", "davfs"};

// Disk file systems that name a pool rather than a device as their source.
constexpr std::array<std::string_view, 1> kPoolTypes = {"zfs"};

bool Contains(const auto& list, std::string_view value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// The table writes blank, tab, newline and backslash of names as \ooo.
std::string Unescape(std::string_view field) {
  const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
        isOctal(field[i + 3])) {
      out.push_back(
          static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) | (field[i + 3] - '0')));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

// Fields of a line: id, parent, major:minor, root, mount point, options, optional
// fields up to "-", then type, source and the file system's options.
std::optional<Mount> ParseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0; start <= line.size();) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    if (end > start) fields.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  const auto separator = std::find(fields.begin() + std::min<std::size_t>(fields.size(), 6), fields.end(), "-");
  if (fields.size() < 6 || fields.end() - separator < 3) return std::nullopt;
  return Mount{std::string(fields[2]), Unescape(fields[4]), std::string(separator[1]), Unescape(separator[2])};
}

}  // namespace

bool IsDriveFileSystem(std::string_view type, std::string_view source) {
  const bool onDevice = source.starts_with("/dev/");
  if (Contains(kNetworkTypes, type)) return true;
  if (type == "fuse" || type == "fuseblk" || type.starts_with("fuse.")) {
    // A FUSE file system that names neither a device nor a remote place
    // ("gvfsd-fuse", "portal", "lxcfs", an application image) is a service's view.
    return onDevice || source.find(':') != std::string_view::npos;
  }
  if (Contains(kPoolTypes, type)) return true;
  return onDevice && !source.starts_with("/dev/loop");
}

std::vector<std::string> DriveMountPoints(std::string_view table) {
  std::vector<Mount> mounts;
  for (std::size_t start = 0; start < table.size();) {
    const std::size_t end = std::min(table.find('\n', start), table.size());
    if (auto mount = ParseLine(table.substr(start, end - start))) mounts.push_back(std::move(*mount));
    start = end + 1;
  }

  // What is mounted last at a place hides what was mounted there before (an
  // automounter's placeholder, a file system mounted over another).
  std::unordered_map<std::string_view, std::size_t> latest;
  for (std::size_t i = 0; i < mounts.size(); ++i) latest[mounts[i].mountPoint] = i;

  // The root file system is always a drive, whatever its type (an overlay on a
  // live session or in a container) and even when the table does not list "/"
  // (a root that is no mount of its own); its file system counts there.
  std::unordered_set<std::string_view> devicesSeen;
  std::vector<std::string> points{"/"};
  if (const auto root = latest.find("/"); root != latest.end()) devicesSeen.insert(mounts[root->second].device);
  for (std::size_t i = 0; i < mounts.size(); ++i) {
    const Mount& mount = mounts[i];
    if (latest[mount.mountPoint] != i || mount.mountPoint == "/" || !IsDriveFileSystem(mount.type, mount.source))
      continue;
    if (devicesSeen.insert(mount.device).second) points.push_back(mount.mountPoint);
  }
  std::sort(points.begin(), points.end());
  return points;
}

}  // namespace drives::mountinfo
