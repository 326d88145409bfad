// A FUSE file system that stands in for a network share whose server has gone:
// its source is "host:/export", and while the hang file exists its statfs does
// not answer for a minute. Like the kernel's own network file systems it gives up
// when the caller is killed (the kernel sends an interrupt), so a process that
// ends while one of its calls hangs here does end.
// Usage: slow_statfs_fs MOUNTPOINT HANG_FILE LOG_FILE (stays in the foreground;
// the log gets "hangs" when a statfs begins to hang and then "interrupted" or
// "slept out").
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* g_hangFile = nullptr;
const char* g_logFile = nullptr;
constexpr unsigned kHangSeconds = 60;

void Log(const char* line) {
  if (FILE* log = std::fopen(g_logFile, "a")) {
    std::fprintf(log, "%s\n", line);
    std::fclose(log);
  }
}

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
  if (std::strcmp(path, "/") != 0) return -ENOENT;
  *st = {};
  st->st_mode = S_IFDIR | 0755;
  st->st_nlink = 2;
  return 0;
}

int StatFs(const char*, struct statvfs* st) {
  if (::access(g_hangFile, F_OK) == 0) {
    Log("hangs");
    // libfuse ends the sleep with a signal when the kernel forwards an interrupt.
    unsigned left = kHangSeconds;
    while (left > 0 && fuse_interrupted() == 0) left = ::sleep(left);
    Log(left > 0 ? "interrupted" : "slept out");
    if (left > 0) return -EINTR;
  }
  *st = {};
  st->f_bsize = st->f_frsize = 4096;
  st->f_blocks = 262144;  // 1 GB
  st->f_bfree = st->f_bavail = 131072;
  return 0;
}

// Interrupts reach a hanging call as a signal to its thread.
void* Init(fuse_conn_info*, fuse_config* config) {
  config->intr = 1;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s MOUNTPOINT HANG_FILE LOG_FILE\n", argv[0]);
    return 2;
  }
  g_hangFile = argv[2];
  g_logFile = argv[3];
  fuse_operations operations{};
  operations.init = Init;
  operations.getattr = GetAttr;
  operations.statfs = StatFs;
  std::vector<std::string> words = {argv[0], argv[1], "-f", "-o", "fsname=host:/export,subtype=slowshare"};
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  return fuse_main(static_cast<int>(args.size()), args.data(), &operations, nullptr);
}
