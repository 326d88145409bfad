#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <stdlib.h>
#include <sys/mount.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/drives.h"
#include "platform/drives_mountinfo.h"
#include "platform/drives_system.h"
#include "runtime/text.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/skip.h"
#include "tests/support/wine.h"

namespace {

using platform::mountinfo::DriveMountPoints;
using platform::mountinfo::IsDriveFileSystem;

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
// The lines findmnt prints with these options, or nothing when it cannot run;
// `ran` tells which (findmnt ends with status 1 when it finds no file system).
std::vector<std::string> FindmntLines(const std::string& options, bool& ran) {
  std::vector<std::string> lines;
  FILE* pipe = ::popen(("findmnt --raw --noheadings " + options + " 2>/dev/null").c_str(), "r");
  ran = pipe != nullptr;
  if (pipe == nullptr) return lines;
  std::string output;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, got);
  const int status = ::pclose(pipe);
  ran = WIFEXITED(status) && (WEXITSTATUS(status) == 0 || WEXITSTATUS(status) == 1);
  std::istringstream stream(output);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Raw output writes blanks and other special bytes of names as \xHH.
std::string FindmntUnescape(const std::string& field) {
  std::string out;
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field.compare(i, 2, "\\x") == 0 && i + 3 < field.size()) {
      out.push_back(static_cast<char>(std::stoi(field.substr(i + 2, 2), nullptr, 16)));
      i += 3;
    } else {
      out.push_back(field[i]);
    }
  }
  return out;
}

// The drives a user sees, read from findmnt on its own terms: of what is mounted
// at a place, the last mount; of those, the file systems findmnt calls real (no
// proc, tmpfs, cgroup, overlay and the like), less disk images on loop devices
// and FUSE views that name neither a device nor a host ("host:path"); a file
// system mounted at several places (one MAJ:MIN) at its first place only.
std::vector<std::string> FindmntDrives(bool& ran) {
  bool ranAll = false;
  bool ranReal = false;
  const std::vector<std::string> all = FindmntLines("--output ID,TARGET", ranAll);
  const std::vector<std::string> real = FindmntLines("--real --output ID,SOURCE,FSTYPE,MAJ:MIN", ranReal);
  ran = ranAll && ranReal;

  std::map<std::string, std::string> lastAt;  // place -> mount id
  std::vector<std::string> order;             // mount ids in table order
  for (const std::string& line : all) {
    std::istringstream fields(line);
    std::string id, target;
    fields >> id >> target;
    lastAt[FindmntUnescape(target)] = id;
    order.push_back(id);
  }
  std::map<std::string, std::string> placeOf;
  for (const auto& [place, id] : lastAt) placeOf[id] = place;

  std::map<std::string, std::string> deviceOfDrive;  // mount id -> MAJ:MIN
  for (const std::string& line : real) {
    std::istringstream fields(line);
    std::string id, source, type, device;
    fields >> id >> source >> type >> device;
    source = FindmntUnescape(source);
    const bool image = source.starts_with("/dev/loop");
    const bool fuseView = type.starts_with("fuse") && !source.starts_with("/dev/") && source.find(':') == std::string::npos;
    if (!image && !fuseView) deviceOfDrive[id] = device;
  }

  std::set<std::string> devices;
  std::vector<std::string> points;
  for (const std::string& id : order) {
    const auto place = placeOf.find(id);
    const auto device = deviceOfDrive.find(id);
    if (place == placeOf.end() || device == deviceOfDrive.end()) continue;
    if (devices.insert(device->second).second) points.push_back(place->second);
  }
  // The root is a drive whatever its file system.
  if (std::find(points.begin(), points.end(), "/") == points.end()) points.push_back("/");
  std::sort(points.begin(), points.end());
  return points;
}

TEST(SystemDriveSource, ListsThisMachinesFileSystemsWithTheirFigures) {
  bool ran = false;
  const std::vector<std::string> expected = FindmntDrives(ran);
  if (!ran) SW_SKIP(test::Lack::kProgram, "findmnt is not available");

  const auto source = platform::MakeSystemDriveSource();
  const std::vector<platform::Drive>& drives = source->Refresh();
  std::vector<std::string> listed;
  for (const platform::Drive& drive : drives) listed.push_back(rt::Utf8(drive.letter));
  EXPECT_EQ(listed, expected);

  for (const platform::Drive& drive : drives) {
    const std::filesystem::space_info space = std::filesystem::space(rt::Utf8(drive.letter));
    ASSERT_TRUE(drive.readable) << rt::Utf8(drive.letter);
    EXPECT_EQ(drive.totalBytes, static_cast<double>(space.capacity));
    // Other programs write meanwhile; the free figure may have moved a little.
    EXPECT_NEAR(drive.freeBytes, static_cast<double>(space.available), 64.0 * 1024 * 1024);
  }
  // A second refresh without a mount change gives the same drives.
  std::vector<std::string> again;
  for (const platform::Drive& drive : source->Refresh()) again.push_back(rt::Utf8(drive.letter));
  EXPECT_EQ(again, listed);
}

// Exit codes of the child that changes the mounts in a namespace of its own.
constexpr int kChildPassed = 0;
constexpr int kChildCannotIsolate = test::kNoPrivateMountNamespace;

// Lists the drives when the calls report a change (`names` keeps the last list)
// and tells whether one of them is at `place`.
bool Lists(platform::DriveCalls& calls, std::vector<platform::DriveName>& names, const std::string& place) {
  calls.ListDrives(names);
  return std::any_of(names.begin(), names.end(), [&](const platform::DriveName& name) { return name.path == place; });
}

int ChangeMountsAndWatch() {
  char folder[] = "/tmp/sw-drive-XXXXXX";
  if (::mkdtemp(folder) == nullptr) return kChildCannotIsolate;
  const auto calls = platform::MakeSystemDriveCalls();
  std::vector<platform::DriveName> names;
  if (!Lists(*calls, names, "/") || Lists(*calls, names, folder)) return 1;
  if (calls->ListDrives(names)) return 6;  // nothing changed: no new list
  // A memory file system that names a device as its source counts as a drive:
  // mounted, the next listing has it; unmounted, the next one no longer does.
  if (::mount("/dev/sw-test-disk", folder, "tmpfs", 0, "size=1m") != 0) return kChildCannotIsolate;
  if (!Lists(*calls, names, folder)) return 2;
  // A memory file system mounted over "/" leaves the root a drive.
  if (::mount("none", "/", "tmpfs", 0, nullptr) != 0) return kChildCannotIsolate;
  if (!Lists(*calls, names, "/")) return 3;
  if (::umount2("/", MNT_DETACH) != 0 || ::umount2(folder, MNT_DETACH) != 0) return 4;
  if (Lists(*calls, names, folder) || !Lists(*calls, names, "/")) return 5;
  ::rmdir(folder);
  return kChildPassed;
}

TEST(SystemDriveCalls, ListTheDrivesAgainWhenTheMountsChange) {
  const int status = test::RunInPrivateMountNamespace(ChangeMountsAndWatch);
  if (status == kChildCannotIsolate) SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace here");
  EXPECT_EQ(status, kChildPassed);
}
#else
// The drive letters whose root the standard library finds, with its figures.
TEST(SystemDriveSource, ListsThisMachinesDrivesWithTheirFigures) {
  std::vector<std::string> expected;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(std::string(1, letter) + ":\\", error);
    if (!error && space.capacity > 0) expected.emplace_back(1, letter);
  }
  const auto source = platform::MakeSystemDriveSource();
  std::vector<std::string> listed;
  for (const platform::Drive& drive : source->Refresh()) {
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
  const auto calls = platform::MakeSystemDriveCalls();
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

TEST(SystemDriveCalls, ReadTheFiguresOfADriveGivenToAFolder) {
  SW_SKIP_UNDER_WINE(test::wine::kDefinedDriveUnreadable);
  const auto calls = platform::MakeSystemDriveCalls();
  const SubstitutedDrive drive(L"Q:", std::filesystem::temp_directory_path());
  ASSERT_TRUE(drive.Defined());
  platform::DriveFigures figures;
  ASSERT_TRUE(calls->ReadFigures({u"Q", "Q:\\"}, figures));
  EXPECT_GT(figures.totalBytes, 0.0);
  EXPECT_LE(figures.freeBytes, figures.totalBytes);
}
#endif

}  // namespace
