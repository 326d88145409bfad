// The scanner over a generated tree of known contents: every total as another
// count gives it, links followed nowhere, each file counted once, a folder that
// cannot be read kept with its reason, names kept byte for byte, another file
// system not entered; and a cancel that leaves nothing running.

#include "scan/scanner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scan/scan_fixture.h"
#include "tests/support/mount_namespace.h"
#include "tests/support/sides.h"
#include "tests/support/skip.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <sys/mount.h>
#include <sys/stat.h>
#endif

namespace scan {
namespace {

namespace fs = std::filesystem;

// Makes missing parent folders first, so a part can name a deep file without preparing its folder.
// The stream is a temporary, so the file is closed and its bytes written out by the time this
// returns.
void WriteFile(const fs::path& path, std::size_t bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string(bytes, 'x');
}

std::string ScanPath(const fs::path& path) {
#ifdef _WIN32
  // The scanner takes its root as UTF-8 bytes. The cast accepts u8string whether its characters
  // are char or char8_t, and the temporary lives until the string has been copied.
  return path.u8string().empty() ? std::string() : std::string(reinterpret_cast<const char*>(path.u8string().c_str()));
#else
  return path.string();
#endif
}

// Scans to the end, as the command line does.
void ScanToTheEnd(Scanner& scanner) {
  // Progress is asked before each round, so a scan already finished is not waited for again.
  while (!scanner.Progress().finished) {
    scanner.WaitForBatches();
    scanner.Poll();
  }
}

// Compares names byte for byte and gives kNoEntry when none matches, which callers have to test
// before using the index.
EntryIndex ChildNamed(const UsageTree& tree, EntryIndex folder, std::string_view name) {
  for (const EntryIndex child : tree.Children(folder))
    if (tree.Name(child) == name) return child;
  return kNoEntry;
}

// The names of the lone-surrogate or ill-formed name each system keeps.
#ifdef _WIN32
const std::string kOddName = "\xED\xA0\x80odd";  // U+D800 alone, then "odd"
#else
// 0xFF occurs nowhere in valid UTF-8, so any conversion on the way would change or reject this
// name.
const std::string kOddName = "caf\xE9\xFF";  // Latin-1 bytes, not UTF-8
#endif
constexpr std::size_t kWideFolderEntries = 10000;
constexpr std::uint64_t kSparseLength = 10u << 20;

// One part of the tree: made below its own folder, checked beyond its total
// (an empty message when all is well).
struct Part {
  // The folder's name directly under the root. It is also the key by which the report finds the
  // part's entry in the tree.
  const char* folder;
  // Plain function pointers, so the lambdas in the table cannot capture anything. All they know
  // comes in through their arguments.
  void (*make)(const fs::path& folder);
  std::string (*check)(const UsageTree& tree, EntryIndex folder);
  test::Sides sides;
};

const Part kParts[] = {
    {"sizes",
     [](const fs::path& at) {
       // Sizes on both sides of a 4096-byte block, an empty file, and one a single byte past 64
       // KiB, where rounding to blocks would show a mistake.
       for (const std::size_t bytes : {0, 1, 4095, 4096, 65537}) WriteFile(at / ("f" + std::to_string(bytes)), bytes);
       WriteFile(at / "a" / "b" / "c" / "deep", 5000);
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       // The five files of the loop and "deep", three folders further down.
       if (tree.Files(folder) != 6) return "files: " + std::to_string(tree.Files(folder));
       return {};
     },
     {}},
    {"hard_links",
     [](const fs::path& at) {
       WriteFile(at / "one", 50000);
       fs::create_directories(at / "sub");
       fs::create_hard_link(at / "one", at / "sub" / "two");
       fs::create_hard_link(at / "one", at / "three");
       WriteFile(at / "other", 3000);
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       // Four names stand for two files: "one", "sub/two" and "three" are the same one. The names
       // still have to be listed, so the folder keeps four children: "one", "sub", "three" and
       // "other".
       if (tree.Files(folder) != 2) return "files: " + std::to_string(tree.Files(folder));
       if (tree.Children(folder).size() != 4) return "names missing";
       return {};
     },
     {}},
    {"sparse",
     [](const fs::path& at) {
       fs::create_directories(at);
       {
         // The inner block closes the stream before resize_file, so the buffered bytes are in the
         // file when its length is set.
         std::ofstream file(at / "holes", std::ios::binary);
         // Data starts at 5 MiB and is 4096 bytes long. With the resize to 10 MiB there is a hole
         // before it and another after it.
         file.seekp(static_cast<std::streamoff>(kSparseLength / 2));
         file << std::string(4096, 'x');
       }
       fs::resize_file(at / "holes", kSparseLength);
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       const EntryIndex holes = ChildNamed(tree, folder, "holes");
       if (holes == kNoEntry || tree.ApparentBytes(holes) != kSparseLength) return "apparent size lost";
#ifndef _WIN32
       // Only 4096 bytes were written, so even generous block rounding stays far below 5 MiB.
       // Windows is left out because a file there is not sparse unless it is marked so.
       if (tree.AllocatedBytes(holes) >= kSparseLength / 2) return "holes counted";
#endif
       return {};
     },
     {}},
    {"symlink_loop",
     [](const fs::path& at) {
       fs::create_directories(at / "inside");
       WriteFile(at / "inside" / "data", 7000);
       // "a" and "b" point at each other, "up" at the folder above it and "self" at its own
       // folder, so following links would go round without end or count "data" again.
       fs::create_symlink("b", at / "a");
       fs::create_symlink("a", at / "b");
       fs::create_directory_symlink("..", at / "inside" / "up");
       fs::create_directory_symlink(".", at / "self");
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       const EntryIndex inside = ChildNamed(tree, folder, "inside");
       // The lookup of "up" is made only when "inside" was found, so a missing folder reports a
       // lost link instead of asking for the children of kNoEntry.
       for (const EntryIndex link : {ChildNamed(tree, folder, "a"), ChildNamed(tree, folder, "self"),
                                     inside == kNoEntry ? kNoEntry : ChildNamed(tree, inside, "up")}) {
         if (link == kNoEntry || tree.Kind(link) != EntryKind::kLink || !tree.Children(link).empty())
           return "a link followed or lost";
       }
       return {};
     },
     {nullptr, "Wine makes no symbolic links in a prefix's drives"}},
    {"unreadable",
     [](const fs::path& at) {
       WriteFile(at / "locked" / "secret", 20000);
       WriteFile(at / "open", 100);
       // Locked last, since the file inside could not be created afterwards by an ordinary
       // account.
       test::LockFolder(at / "locked");
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       const EntryIndex locked = ChildNamed(tree, folder, "locked");
       if (locked == kNoEntry) return "the locked folder is missing";
       // The folder has to stay in the tree with its reason. Its 20000 bytes appear in neither
       // count, as du runs under the same refusal.
       if (tree.Problem(locked) != ReadProblem::kAccessDenied)
         return "reason " + std::to_string(static_cast<int>(tree.Problem(locked)));
       if (!tree.Children(locked).empty()) return "read all the same";
       return {};
     },
     {nullptr, "Wine lets every account read a folder whatever its access list says"}},
    {"odd_name",
     [](const fs::path& at) { WriteFile(test::PathOfName(at, kOddName), 3000); },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       const EntryIndex odd = ChildNamed(tree, folder, kOddName);
       if (odd == kNoEntry) return "the name's bytes changed";
       std::error_code error;
       // Joins the folder's path from the tree with the odd name and looks it up on disk. The
       // error_code form makes a failed lookup a false result instead of an exception.
       if (!fs::exists(test::PathOfName(fs::path(ScanPath(tree.Path(folder))), kOddName), error))
         return "the path does not open again";
       return {};
     },
     {nullptr, "Wine cannot name a file with a lone surrogate"}},
    {"wide",
     [](const fs::path& at) {
       fs::create_directories(at);
       // Every hundredth entry holds text, so 100 files have contents and 9900 are empty.
       for (std::size_t k = 0; k < kWideFolderEntries; ++k)
         std::ofstream(at / ("entry" + std::to_string(k)), std::ios::binary) << (k % 100 == 0 ? "some bytes" : "");
     },
     [](const UsageTree& tree, EntryIndex folder) -> std::string {
       if (tree.Children(folder).size() != kWideFolderEntries)
         return "entries: " + std::to_string(tree.Children(folder).size());
       return {};
     },
     {}},
};

// One line per part and one for the whole tree: name, scanned, counted otherwise, message.
std::string ScanAndReport(const fs::path& root) {
  Scanner scanner(ScanPath(root));
  ScanToTheEnd(scanner);
  const UsageTree& tree = scanner.Tree();
  std::ostringstream report;
  report << "(whole)\t" << tree.AllocatedBytes(kRootEntry) << '\t' << test::OtherCountOf(root) << "\t\n";
  for (const Part& part : kParts) {
    // A part skipped here adds no line, and PartsChecked leaves it out by the same test. The two
    // have to agree or the line count fails.
    if (test::SkipReason(part.sides) != nullptr) continue;
    const EntryIndex folder = ChildNamed(tree, kRootEntry, part.folder);
    if (folder == kNoEntry) {
      // The equal zeros pass the comparison of sizes, so the message alone makes this line fail.
      report << part.folder << "\t0\t0\tnot scanned\n";
      continue;
    }
    // The hard links of a part stay inside its folder, so counting that folder alone gives the
    // same figure as its share of the whole scan.
    report << part.folder << '\t' << tree.AllocatedBytes(folder) << '\t' << test::OtherCountOf(root / part.folder)
           << '\t' << part.check(tree, folder) << '\n';
  }
  return report.str();
}

void ExpectReportHolds(const std::string& report, std::size_t lines) {
  std::istringstream in(report);
  std::string line;
  std::size_t count = 0;
  while (std::getline(in, line)) {
    ++count;
    std::istringstream fields(line);
    std::string name, scanned, counted, message;
    std::getline(fields, name, '\t');
    std::getline(fields, scanned, '\t');
    std::getline(fields, counted, '\t');
    // When the line ends at the last tab there is nothing left to read and the message stays
    // empty, which means all is well.
    std::getline(fields, message);
    EXPECT_EQ(scanned, counted) << name;
    EXPECT_EQ(message, "") << name;
  }
  // A child that ended without writing gives an empty report, in which no line can fail. The count
  // catches that.
  EXPECT_EQ(count, lines) << report;
}

class ScannerOnAFixture : public ::testing::Test {
 protected:
  void MakeParts() {
    for (const Part& part : kParts)
      if (!test::SkipsRow(part.sides)) part.make(root_ / part.folder);
  }
  // Runs before the members are destroyed, so the locked folder can be entered again when the
  // temporary directory is cleared. Tests that never made the part find nothing to unlock.
  void TearDown() override {
    std::error_code ignored;
    if (fs::exists(root_ / "unreadable" / "locked", ignored)) test::UnlockFolder(root_ / "unreadable" / "locked");
  }
  std::size_t PartsChecked() const {
    std::size_t parts = 0;
    for (const Part& part : kParts) parts += test::SkipReason(part.sides) == nullptr ? 1 : 0;
    return parts;
  }

  // Declared before root_, whose initialiser uses it.
  test::TempDir temp_;
  fs::path root_ = temp_.Path() / "tree";
};

TEST_F(ScannerOnAFixture, TotalsAgreeWithAnotherCountPartByPart) {
  MakeParts();
  // The parts are made in the test process, then scanned and counted in the child. The
  // expectations are checked back here, because a failure recorded in the child would be lost with
  // it. The extra line is the whole tree's.
  ExpectReportHolds(test::RunApart([this] { return ScanAndReport(root_); }), PartsChecked() + 1);
}

#ifndef _WIN32
TEST_F(ScannerOnAFixture, DoesNotEnterAnotherFileSystemMountedInside) {
  WriteFile(root_ / "before", 9000);
  fs::create_directories(root_ / "inner");
  // The namespace run hands back only an integer, so the text travels through a file outside the
  // scanned tree.
  const fs::path report = temp_.Path() / "report";
  const int code = test::RunInPrivateMountNamespace([&] {
    // A refused mount returns the same code as a missing namespace, so both end in the skip below.
    if (::mount("tmpfs", (root_ / "inner").c_str(), "tmpfs", 0, "size=8m") != 0) return test::kNoPrivateMountNamespace;
    // One MiB beside the 9000 bytes outside, so entering the mount would plainly change the total.
    WriteFile(root_ / "inner" / "elsewhere", 1 << 20);
    std::ofstream out(report);
    out << test::RunApart([&] {
      Scanner scanner(ScanPath(root_));
      ScanToTheEnd(scanner);
      const UsageTree& tree = scanner.Tree();
      const EntryIndex inner = ChildNamed(tree, kRootEntry, "inner");
      std::ostringstream line;
      line << "(whole)\t" << tree.AllocatedBytes(kRootEntry) << '\t' << test::OtherCountOf(root_) << '\t';
      // The mount point stays visible as an entry of its own kind, with no bytes and no children.
      if (inner == kNoEntry || tree.Kind(inner) != EntryKind::kMount || tree.AllocatedBytes(inner) != 0 ||
          !tree.Children(inner).empty())
        line << "the mount was entered or lost";
      line << '\n';
      return line.str();
    });
    return 0;
  });
  if (code == test::kNoPrivateMountNamespace)
    SW_SKIP(test::Lack::kPrivateMountNamespace, "no private mount namespace to mount a file system in");
  ASSERT_EQ(code, 0);
  ExpectReportHolds(temp_.Read("report"), 1);
}
#endif

// Cancelling at each point of a scan: once Cancel returns no thread runs, no
// batch enters the tree and the ticker is not called again.
TEST_F(ScannerOnAFixture, CancelLeavesNothingRunning) {
  // Makes 40 folders, each with one subfolder of 25 files: 1000 files, the figure expected after a
  // full scan.
  for (int folder = 0; folder < 40; ++folder)
    for (int file = 0; file < 25; ++file)
      WriteFile(root_ / ("d" + std::to_string(folder)) / ("e" + std::to_string(folder % 5)) / std::to_string(file), 10);
  enum class When { kAtOnce, kAfterTheFirstBatch, kAtTheEnd };
  for (const When when : {When::kAtOnce, When::kAfterTheFirstBatch, When::kAtTheEnd}) {
    SCOPED_TRACE(static_cast<int>(when));
    // Declared before the scanner, so it outlives every call of the ticker that refers to it.
    // Atomic, so that calls from another thread are counted correctly.
    std::atomic<int> ticks{0};
    Scanner scanner(
        ScanPath(root_), [&ticks] { ++ticks; }, 2);
    if (when == When::kAfterTheFirstBatch) {
      // A size of 1 is the root alone, so the loop ends once a batch has added entries. The test
      // of finished keeps it from waiting on a scan that ended without any.
      while (scanner.Tree().Size() == 1 && !scanner.Progress().finished) {
        scanner.WaitForBatches();
        scanner.Poll();
        EXPECT_LE(scanner.RunningThreads(), 2u);
      }
    }
    if (when == When::kAtTheEnd) ScanToTheEnd(scanner);
    scanner.Cancel();
    EXPECT_EQ(scanner.RunningThreads(), 0u);
    const std::size_t entries = scanner.Tree().Size();
    // Taken after Cancel, so a tick made while cancelling is allowed and a later one is not.
    const int ticked = ticks;
    EXPECT_FALSE(scanner.Poll());
    EXPECT_EQ(scanner.Tree().Size(), entries);
    EXPECT_EQ(ticks, ticked);
    // A cancelled scan also counts as finished, so a loop such as ScanToTheEnd ends after a cancel
    // too.
    EXPECT_TRUE(scanner.Progress().finished);
    if (when == When::kAtTheEnd) {
      // Checked only for the full scan, as the other two may stop with any part of the files in
      // the tree.
      EXPECT_EQ(scanner.Tree().Files(kRootEntry), 1000u);
    }
  }
  // Ending a scan under way cancels it.
  { Scanner abandoned(ScanPath(root_)); }
}

TEST(Scanner, ARootThatCannotBeReadIsTheOneEntryWithItsReason) {
  test::TempDir temp;
  const fs::path file = temp.Write("plain", "text");
  struct Row {
    fs::path path;
    ReadProblem problem;
  };
  // Neither path can be listed, yet the scan finishes normally and reports the reason on the root
  // entry instead of throwing.
  for (const Row& row : {Row{temp.Path() / "missing", ReadProblem::kVanished}, Row{file, ReadProblem::kNotAFolder}}) {
    Scanner scanner(ScanPath(row.path));
    ScanToTheEnd(scanner);
    EXPECT_EQ(scanner.Tree().Size(), 1u);
    EXPECT_EQ(scanner.Tree().Problem(kRootEntry), row.problem) << row.path;
  }
}

}  // namespace
}  // namespace scan
