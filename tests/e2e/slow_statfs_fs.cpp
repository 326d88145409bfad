// A FUSE file system that stands in for a network share whose server has gone:
// its source is "host:/export", and while the hang file exists its statfs does
// not answer (for a minute at most). What it does when the caller is killed (the
// kernel then sends it an interrupt) is its mode:
//   honours  gives the call up at once and answers EINTR, as the kernel's own
//            network file systems do, so a process that ends while one of its
//            calls hangs here does end;
//   ignores  goes on hanging until the hang file is removed, so the dying
//            process stays until then.
// Usage: slow_statfs_fs MODE MOUNTPOINT HANG_FILE LOG_FILE (stays in the
// foreground; the log gets "hangs" when a statfs begins to hang and then
// "interrupted", "released" or "slept out").
#define FUSE_USE_VERSION 31
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* g_hangFile = nullptr;
const char* g_logFile = nullptr;
bool g_honoursInterrupts = true;
constexpr int kHangSeconds = 60;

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

bool Hanging() { return ::access(g_hangFile, F_OK) == 0; }

int StatFs(const char*, struct statvfs* st) {
  if (Hanging()) {
    Log("hangs");
    // Looks every 10 ms whether the hang file is gone; an interrupt ends the
    // pause at once (libfuse signals the thread, see main).
    const char* end = "slept out";
    for (int pause = 0; pause < kHangSeconds * 100; ++pause) {
      if (g_honoursInterrupts && fuse_interrupted() != 0) {
        Log("interrupted");
        return -EINTR;
      }
      if (!Hanging()) {
        end = "released";
        break;
      }
      const timespec tenMs{0, 10'000'000};
      ::nanosleep(&tenMs, nullptr);
    }
    Log(end);
  }
  *st = {};
  st->f_bsize = st->f_frsize = 4096;
  st->f_blocks = 262144;  // 1 GB
  st->f_bfree = st->f_bavail = 131072;
  return 0;
}

// With `intr`, libfuse passes the kernel's interrupt to the thread of the call as
// SIGUSR1; without, the call never hears of it.
void* Init(fuse_conn_info*, fuse_config* config) {
  config->intr = g_honoursInterrupts ? 1 : 0;
  return nullptr;
}

// The interrupt only has to end the thread's pause; left at its default action,
// SIGUSR1 would end the whole file system instead.
void EndPause(int) {}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[1] : "";
  if (mode != "honours" && mode != "ignores") {
    std::fprintf(stderr, "usage: %s honours|ignores MOUNTPOINT HANG_FILE LOG_FILE\n", argv[0]);
    return 2;
  }
  g_honoursInterrupts = mode == "honours";
  g_hangFile = argv[3];
  g_logFile = argv[4];
  struct sigaction pauseEnder {};
  pauseEnder.sa_handler = EndPause;
  sigemptyset(&pauseEnder.sa_mask);
  ::sigaction(SIGUSR1, &pauseEnder, nullptr);

  fuse_operations operations{};
  operations.init = Init;
  operations.getattr = GetAttr;
  operations.statfs = StatFs;
  std::vector<std::string> words = {argv[0], argv[2], "-f", "-o", "fsname=host:/export,subtype=slowshare"};
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  return fuse_main(static_cast<int>(args.size()), args.data(), &operations, nullptr);
}
