#include "tests/support/mount_namespace.h"

#ifndef _WIN32

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace test {
namespace {

bool WriteWhole(const char* path, const std::string& text) {
  const int file = ::open(path, O_WRONLY | O_CLOEXEC);
  if (file < 0) return false;
  const bool written = ::write(file, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  return ::close(file) == 0 && written;
}

// In a user namespace of its own the account keeps its ids, mapped to
// themselves, so that what it makes there (a folder on a memory file system it
// mounted) belongs to it as anywhere else.
bool EnterUserNamespaceAsItself() {
  const std::string uid = std::to_string(::getuid());
  const std::string gid = std::to_string(::getgid());
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteWhole("/proc/self/setgroups", "deny") &&
         WriteWhole("/proc/self/uid_map", uid + " " + uid + " 1") &&
         WriteWhole("/proc/self/gid_map", gid + " " + gid + " 1");
}

bool EnterPrivateMountNamespace() {
  if (::unshare(CLONE_NEWNS) != 0 && !EnterUserNamespaceAsItself()) return false;
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// The flags of the mount that shows `path`: inside a user namespace a remount
// must keep the ones the mount was made with.
unsigned long MountFlags(const std::filesystem::path& path) {
  struct statvfs info {};
  if (::statvfs(path.c_str(), &info) != 0) return 0;
  unsigned long flags = 0;
  if (info.f_flag & ST_NOSUID) flags |= MS_NOSUID;
  if (info.f_flag & ST_NODEV) flags |= MS_NODEV;
  if (info.f_flag & ST_NOEXEC) flags |= MS_NOEXEC;
  if (info.f_flag & ST_NOATIME) flags |= MS_NOATIME;
  if (info.f_flag & ST_NODIRATIME) flags |= MS_NODIRATIME;
  if (info.f_flag & ST_RELATIME) flags |= MS_RELATIME;
  return flags;
}

}  // namespace

int RunInPrivateMountNamespace(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) ::_exit(EnterPrivateMountNamespace() ? body() : kNoPrivateMountNamespace);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

bool MountReadOnly(const std::filesystem::path& path) {
  return ::mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
         ::mount(nullptr, path.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | MountFlags(path), nullptr) == 0;
}

bool BindMount(const std::filesystem::path& source, const std::filesystem::path& target) {
  return ::mount(source.c_str(), target.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

}  // namespace test

#endif
