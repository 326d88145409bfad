// A FUSE file system with a folder that stops answering, as a folder on a
// network share does when its server has gone: the root holds "file" (4 KiB)
// and the folder "stuck"; while the hang file exists, opening "stuck" does not
// answer (for a minute at most, or until the caller is interrupted), and the
// file HANG_FILE.reached tells that a call hangs.
// Usage: hung_folder_fs MOUNTPOINT HANG_FILE (stays in the foreground).
#define FUSE_USE_VERSION 31
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* g_hangFile = nullptr;
constexpr int kHangSeconds = 60;

int GetAttr(const char* path, struct stat* st, fuse_file_info*) {
  *st = {};
  if (std::strcmp(path, "/") == 0 || std::strcmp(path, "/stuck") == 0) {
    st->st_mode = S_IFDIR | 0755;
    st->st_nlink = 2;
    st->st_blocks = 8;
    return 0;
  }
  if (std::strcmp(path, "/file") == 0) {
    st->st_mode = S_IFREG | 0644;
    st->st_nlink = 1;
    st->st_size = 4096;
    st->st_blocks = 8;
    return 0;
  }
  return -ENOENT;
}

int OpenDir(const char* path, fuse_file_info*) {
  if (std::strcmp(path, "/stuck") != 0) return 0;
  if (::access(g_hangFile, F_OK) == 0) ::close(::creat((std::string(g_hangFile) + ".reached").c_str(), 0644));
  for (int pause = 0; pause < kHangSeconds * 100 && ::access(g_hangFile, F_OK) == 0; ++pause) {
    if (fuse_interrupted() != 0) return -EINTR;
    const timespec tenMs{0, 10'000'000};
    ::nanosleep(&tenMs, nullptr);
  }
  return 0;
}

int ReadDir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t, fuse_file_info*, fuse_readdir_flags) {
  fill(buffer, ".", nullptr, 0, fuse_fill_dir_flags{});
  fill(buffer, "..", nullptr, 0, fuse_fill_dir_flags{});
  if (std::strcmp(path, "/") == 0) {
    fill(buffer, "file", nullptr, 0, fuse_fill_dir_flags{});
    fill(buffer, "stuck", nullptr, 0, fuse_fill_dir_flags{});
  }
  return 0;
}

void* Init(fuse_conn_info*, fuse_config* config) {
  config->intr = 1;
  return nullptr;
}

// The interrupt only has to end the thread's pause (libfuse signals it with SIGUSR1).
void EndPause(int) {}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  g_hangFile = argv[2];
  struct sigaction pauseEnder {};
  pauseEnder.sa_handler = EndPause;
  sigemptyset(&pauseEnder.sa_mask);
  ::sigaction(SIGUSR1, &pauseEnder, nullptr);
  fuse_operations operations{};
  operations.init = Init;
  operations.getattr = GetAttr;
  operations.opendir = OpenDir;
  operations.readdir = ReadDir;
  std::vector<std::string> words = {argv[0], argv[1], "-f", "-o", "fsname=host:/export,subtype=hungfolder"};
  std::vector<char*> args;
  for (std::string& word : words) args.push_back(word.data());
  return fuse_main(static_cast<int>(args.size()), args.data(), &operations, nullptr);
}
