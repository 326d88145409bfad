#pragma once
// Whether the way to a settings file is the user's own, so that opening or
// replacing the file cannot be steered by another account onto a file that is
// not the user's.
//
// On POSIX every folder on the way and every symbolic link met must belong to
// the account running the program (its effective uid) or to root, and the file
// itself, when it exists, to that account. A folder that others may write (the
// group or everyone) is passed only when it is sticky, where only an entry's
// owner may rename or remove it, or when the group is the user's own private
// group (the user's primary group with no other member, as umask 002 leaves it); the entries after it are checked as
// usual. So the user's own links (a dotfiles manager) are followed, and root follows no link, enters no folder and
// replaces no file of another account. In a user namespace that does not map the system's root, a folder of the
// overflow uid (how the system's own folders show there) counts as root's. On Windows the path is taken as it is: the
// profile functions there are the system's own.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The path with every link on it resolved, to open and replace, or nullopt when
// the way is not the user's own. A missing file (or missing folders at the end
// of the way) is allowed: it would be created by the user.
std::optional<std::string> OwnedSettingsPath(std::string_view path);

}  // namespace platform
