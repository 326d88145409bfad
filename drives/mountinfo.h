#pragma once
// Which mounted file systems of a POSIX mount table the panel counts as drives, read
// from the text of /proc/self/mountinfo. Kept apart from the system calls so that
// any mount table can be tried.

#include <string>
#include <string_view>
#include <vector>

namespace drives::mountinfo {

// A file system a user would call a drive: one on a block device (not a loop image),
// a network share, or a FUSE file system on a real source (a device or host:path).
// Pseudo and virtual file systems (proc, tmpfs, cgroup, overlay, autofs, ...) are not.
bool IsDriveFileSystem(std::string_view type, std::string_view source);

// The mount points of the drives of a mountinfo text, in byte order. The root "/"
// is always one, whatever is mounted there and even when the table does not list
// it. A mount point mounted over counts with its latest mount only; a file system
// mounted at several places (bind mounts) counts once, at the root when it is the
// root's, else at the place the table lists first, which is the original mount.
// Lines that do not parse are passed over.
std::vector<std::string> DriveMountPoints(std::string_view table);

}  // namespace drives::mountinfo
