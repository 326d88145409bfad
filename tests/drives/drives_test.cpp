#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "drives/drives.h"
#include "drives/mountinfo.h"
#include "drives/reader.h"
#include "platform/drives_system.h"
#include "runtime/text.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/skip.h"
#include "tests/support/wine.h"

namespace {

using drives::mountinfo::DriveMountPoints;
using drives::mountinfo::IsDriveFileSystem;

struct KindCase {
  const char* type;
  const char* source;
  bool drive;
};

TEST(IsDriveFileSystem, DisksSharesAndRealFuseSourcesOnly) {
  const KindCase cases[] = {
      {"ext4", "/dev/sda1", true},
      {"btrfs", "/dev/mapper/root", true},
      {"vfat", "/dev/sdb1", true},
      {"zfs", "rpool/home", true},
      {"nfs4", "server:/export", true},
      {"cifs", "//server/share", true},
      {"fuse.sshfs", "user@host:/srv", true},
      {"fuseblk", "/dev/sdc1", true},
      {"squashfs", "/dev/loop3", false},  // a snap image
      {"ext4", "/dev/loop0", false},      // a disk image file
      {"fuse.gvfsd-fuse", "gvfsd-fuse", false},
      {"fuse.portal", "portal", false},
      {"proc", "proc", false},
      {"sysfs", "sysfs", false},
      {"cgroup2", "cgroup2", false},
      {"tmpfs", "tmpfs", false},
      {"devtmpfs", "devtmpfs", false},
      {"devpts", "devpts", false},
      {"overlay", "overlay", false},
      {"autofs", "systemd-1", false},
  };
  for (const KindCase& c : cases) EXPECT_EQ(IsDriveFileSystem(c.type, c.source), c.drive) << c.type << " " << c.source;
}

TEST(DriveMountPoints, EachFileSystemOnceInMountPointOrder) {
  const std::string table =
      "22 28 0:21 / /proc rw,relatime - proc proc rw\n"
      "24 28 0:6 / /dev rw,relatime - devtmpfs devtmpfs rw\n"
      "28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
      "30 28 0:45 / /home rw,relatime shared:2 - btrfs /dev/sda2 rw\n"
      "31 30 0:45 /user/data /data rw,relatime shared:2 - btrfs /dev/sda2 rw\n"  // bind mount
      "32 28 0:46 / /mnt/auto rw - autofs systemd-1 rw,fd=5\n"
      "33 32 8:49 / /mnt/auto rw - ext4 /dev/sdd1 rw\n"                  // mounted over the placeholder
      "34 28 8:33 / /media/u/USB\\040STICK rw - vfat /dev/sdc1 rw\n"
      "35 28 0:50 / /net rw - nfs4 server:/export rw\n"
      "36 28 0:51 / /mnt/hidden rw - ext4 /dev/sde1 rw\n"
      "37 36 0:52 / /mnt/hidden rw - tmpfs tmpfs rw\n"                   // hides the disk below
      "38 28 7:3 / /snap/core/1 ro - squashfs /dev/loop3 ro\n"
      "39 28 0:53 / /var/lib/docker/overlay2/x/merged rw - overlay overlay rw\n"
      "40 28 0:54 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "41 28 0:55 / /mnt/ssh rw - fuse.sshfs user@host:/srv rw\n"
      "a line that is no mount\n"
      "42 28 0:56 / /broken rw\n";
  EXPECT_EQ(DriveMountPoints(table), (std::vector<std::string>{"/", "/home", "/media/u/USB STICK", "/mnt/auto",
                                                               "/mnt/ssh", "/net"}));
}

// The root is always a drive: an overlay on a live session or in a container, a
// root the table does not list, or one whose file system is mounted elsewhere too.
TEST(DriveMountPoints, TheRootIsAlwaysADrive) {
  const std::string container =
      "500 450 0:77 / / rw,relatime - overlay overlay rw,lowerdir=/l,upperdir=/u,workdir=/w\n"
      "501 500 0:80 / /proc rw - proc proc rw\n"
      "502 500 0:81 / /dev rw - tmpfs tmpfs rw\n"
      "503 500 8:1 /data /srv/data rw - ext4 /dev/sda1 rw\n";
  EXPECT_EQ(DriveMountPoints(container), (std::vector<std::string>{"/", "/srv/data"}));
  EXPECT_EQ(DriveMountPoints("22 1 0:21 / /proc rw - proc proc rw\n"), std::vector<std::string>{"/"});
  EXPECT_EQ(DriveMountPoints(""), std::vector<std::string>{"/"});
  // The root's disk bound at another place as well: shown once, as the root.
  const std::string boundFirst =
      "27 28 8:1 /srv /srv rw - ext4 /dev/sda1 rw\n"
      "28 1 8:1 / / rw - ext4 /dev/sda1 rw\n";
  EXPECT_EQ(DriveMountPoints(boundFirst), std::vector<std::string>{"/"});
}

#ifndef _WIN32
// Exit codes of the children that work under a root of their own.
constexpr int kChildPassed = 0;
constexpr int kChildCannotIsolate = test::kNoPrivateMountNamespace;

constexpr double kMiB = 1024.0 * 1024.0;

// A memory file system of `mebibytes` MiB at `place`, named after a device as a
// disk is, so that it counts as a drive.
bool MountFixedDrive(const char* device, const std::string& place, int mebibytes) {
  const std::string size = "size=" + std::to_string(mebibytes) + "m,mode=755";
  return ::mkdir(place.c_str(), 0755) == 0 && ::mount(device, place.c_str(), "tmpfs", 0, size.c_str()) == 0;
}

// Runs `body` in a child with a mount namespace of its own, under a root of its
// own whose only drives are fixed: "/" 64 MiB, all free, and "/mnt/a" 4 MiB,
// 1 MiB of it used. The system's /proc is bound in, so the mount table lists
// those two and what lies in /proc, whatever the machine has mounted, and
// nothing else writes to them: their figures are exact.
int UnderFixedDrives(const std::function<int()>& body) {
  return test::RunInPrivateMountNamespace([&body] {
    char folder[] = "/tmp/sw-root-XXXXXX";
    if (::mkdtemp(folder) == nullptr) return kChildCannotIsolate;
    const std::string root = folder;
    if (::mount("/dev/sw-test-root", folder, "tmpfs", 0, "size=64m,mode=755") != 0) return kChildCannotIsolate;
    if (::mkdir((root + "/proc").c_str(), 0555) != 0 ||
        ::mount("/proc", (root + "/proc").c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
        ::mkdir((root + "/mnt").c_str(), 0755) != 0 || !MountFixedDrive("/dev/sw-test-a", root + "/mnt/a", 4)) {
      return kChildCannotIsolate;
    }
    {
      std::ofstream used(root + "/mnt/a/used", std::ios::binary);
      used << std::string(static_cast<std::size_t>(kMiB), '\0');
      if (!used.flush()) return kChildCannotIsolate;
    }
    if (::chroot(folder) != 0 || ::chdir("/") != 0) return kChildCannotIsolate;
    return body();
  });
}

void ExpectPassedUnderFixedDrives(const std::function<int()>& body) {
  const int status = UnderFixedDrives(body);
  if (status == kChildCannotIsolate) SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace here");
  EXPECT_EQ(status, kChildPassed);
}

struct FixedDrive final {
  const char* place;
  double freeBytes;
  double totalBytes;
};

// Exit code 1 + the index of the first drive listed or read wrong, 9 when the
// list has another length.
int ListTheFixedDrivesWithTheirFigures() {
  const FixedDrive expected[] = {{"/", 64 * kMiB, 64 * kMiB}, {"/mnt/a", 3 * kMiB, 4 * kMiB}};
  const auto source = drives::MakeSystemDriveSource();
  for (int round = 0; round < 2; ++round) {  // the second without a mount change
    const std::vector<drives::Drive>& drives = source->Refresh();
    if (drives.size() != std::size(expected)) return 9;
    for (std::size_t i = 0; i < drives.size(); ++i) {
      const drives::Drive& drive = drives[i];
      if (rt::Utf8(drive.letter) != expected[i].place || !drive.readable ||
          drive.freeBytes != expected[i].freeBytes || drive.totalBytes != expected[i].totalBytes) {
        return 1 + static_cast<int>(i);
      }
    }
  }
  return kChildPassed;
}

TEST(SystemDriveSource, ListsTheDrivesWithTheirFigures) { ExpectPassedUnderFixedDrives(ListTheFixedDrivesWithTheirFigures); }

// Lists the drives when the calls report a change (`names` keeps the last list)
// and tells whether one of them is at `place`.
bool Lists(platform::DriveCalls& calls, std::vector<platform::DriveName>& names, const std::string& place) {
  calls.ListDrives(names);
  return std::any_of(names.begin(), names.end(), [&](const platform::DriveName& name) { return name.path == place; });
}

int ChangeMountsAndWatch() {
  const std::string place = "/mnt/b";
  const auto calls = drives::MakeSystemDriveCalls();
  std::vector<platform::DriveName> names;
  if (!Lists(*calls, names, "/") || Lists(*calls, names, place)) return 1;
  if (calls->ListDrives(names)) return 6;  // nothing changed: no new list
  // A memory file system that names a device as its source counts as a drive:
  // mounted, the next listing has it; unmounted, the next one no longer does.
  if (!MountFixedDrive("/dev/sw-test-b", place, 1)) return 7;
  if (!Lists(*calls, names, place)) return 2;
  // A memory file system mounted over "/" leaves the root a drive.
  if (::mount("none", "/", "tmpfs", 0, nullptr) != 0) return 8;
  if (!Lists(*calls, names, "/")) return 3;
  if (::umount2("/", MNT_DETACH) != 0 || ::umount2(place.c_str(), MNT_DETACH) != 0) return 4;
  if (Lists(*calls, names, place) || !Lists(*calls, names, "/")) return 5;
  return kChildPassed;
}

TEST(SystemDriveCalls, ListTheDrivesAgainWhenTheMountsChange) { ExpectPassedUnderFixedDrives(ChangeMountsAndWatch); }
#else
// The drive letters whose root the standard library finds, with its figures.
TEST(SystemDriveSource, ListsThisMachinesDrivesWithTheirFigures) {
  std::vector<std::string> expected;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(std::string(1, letter) + ":\\", error);
    if (!error && space.capacity > 0) expected.emplace_back(1, letter);
  }
  const auto source = drives::MakeSystemDriveSource();
  std::vector<std::string> listed;
  for (const drives::Drive& drive : source->Refresh()) {
    if (!drive.readable) continue;
    listed.push_back(rt::Utf8(drive.letter));
    const std::filesystem::space_info space = std::filesystem::space(rt::Utf8(drive.letter) + ":\\");
    EXPECT_EQ(drive.totalBytes, static_cast<double>(space.capacity));
    EXPECT_NEAR(drive.freeBytes, static_cast<double>(space.available), 64.0 * 1024 * 1024);
  }
  EXPECT_EQ(listed, expected);
}

// A drive letter given to a folder of the test for as long as it lives.
class SubstitutedDrive final {
 public:
  SubstitutedDrive(const wchar_t* device, const std::filesystem::path& folder)
      : device_(device), defined_(::DefineDosDeviceW(0, device, folder.c_str()) != 0) {}
  ~SubstitutedDrive() {
    if (defined_) ::DefineDosDeviceW(DDD_REMOVE_DEFINITION, device_, nullptr);
  }
  SubstitutedDrive(const SubstitutedDrive&) = delete;
  SubstitutedDrive& operator=(const SubstitutedDrive&) = delete;
  bool Defined() const { return defined_; }

 private:
  const wchar_t* device_;
  bool defined_;
};

// The listed drive Q:, null when it is not listed.
const platform::DriveName* DriveQ(const std::vector<platform::DriveName>& names) {
  const auto found =
      std::find_if(names.begin(), names.end(), [](const platform::DriveName& name) { return name.letter == u"Q"; });
  return found == names.end() ? nullptr : &*found;
}

TEST(SystemDriveCalls, ListTheDrivesAgainWhenDrivesComeAndGo) {
  const auto calls = drives::MakeSystemDriveCalls();
  std::vector<platform::DriveName> names;
  ASSERT_TRUE(calls->ListDrives(names));
  ASSERT_EQ(DriveQ(names), nullptr) << "drive Q: is in use here";
  EXPECT_FALSE(calls->ListDrives(names));  // nothing changed: no new list
  {
    const SubstitutedDrive drive(L"Q:", std::filesystem::temp_directory_path());
    ASSERT_TRUE(drive.Defined());
    ASSERT_TRUE(calls->ListDrives(names));
    ASSERT_NE(DriveQ(names), nullptr);
  }
  ASSERT_TRUE(calls->ListDrives(names));
  EXPECT_EQ(DriveQ(names), nullptr);
}

// Under Wine the calls keep a drive's root open after its first reading; every
// later reading goes through it and still gives the system's figures.
TEST(SystemDriveCalls, ReadTheSystemDriveAgainAndAgain) {
  const auto calls = drives::MakeSystemDriveCalls();
  std::vector<platform::DriveName> names;
  ASSERT_TRUE(calls->ListDrives(names));
  const auto systemDrive =
      std::find_if(names.begin(), names.end(), [](const platform::DriveName& name) { return name.letter == u"C"; });
  ASSERT_NE(systemDrive, names.end());
  const std::filesystem::space_info space = std::filesystem::space("C:\\");
  for (int reading = 0; reading < 3; ++reading) {
    platform::DriveFigures figures;
    ASSERT_TRUE(calls->ReadFigures(*systemDrive, figures)) << "reading " << reading;
    EXPECT_EQ(figures.totalBytes, static_cast<double>(space.capacity));
    EXPECT_NEAR(figures.freeBytes, static_cast<double>(space.available), 64.0 * 1024 * 1024);
  }
}

TEST(SystemDriveCalls, ReadTheFiguresOfADriveGivenToAFolder) {
  SW_SKIP_UNDER_WINE(test::wine::kDefinedDriveUnreadable);
  const auto calls = drives::MakeSystemDriveCalls();
  const SubstitutedDrive drive(L"Q:", std::filesystem::temp_directory_path());
  ASSERT_TRUE(drive.Defined());
  platform::DriveFigures figures;
  ASSERT_TRUE(calls->ReadFigures({u"Q", "Q:\\"}, figures));
  EXPECT_GT(figures.totalBytes, 0.0);
  EXPECT_LE(figures.freeBytes, figures.totalBytes);
}
#endif

}  // namespace
