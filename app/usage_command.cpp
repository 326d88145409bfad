/*
 * Runs one scan to its end on the calling thread and reads the tree only after that. A root that
 * could not be read ends the report with nothing on `out`; otherwise the unread entries go to
 * `err` first and the sizes to `out` after them.
 */
#include "app/usage_command.h"

#include <algorithm>

#include "runtime/text.h"
#include "scan/problem_text.h"
#include "scan/scanner.h"

namespace app {

namespace {

// How many of the folder's entries the report lists after its total.
constexpr std::size_t kBiggestEntries = 20;

void PrintLine(std::FILE* out, std::uint64_t bytes, const std::string& path) {
  std::fprintf(out, "%llu\t", static_cast<unsigned long long>(bytes));
  std::fwrite(path.data(), 1, path.size(), out);
  std::fputc('\n', out);
}

void PrintProblem(std::FILE* err, const std::string& path, scan::ReadProblem problem) {
  std::fputs("spacewarden: ", err);
  std::fwrite(path.data(), 1, path.size(), err);
  std::fprintf(err, ": %s\n", rt::Utf8(scan::ProblemText(problem)).c_str());
}

}  // namespace

std::optional<int> RunUsageCommand(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err) {
  if (arguments.empty() || arguments[0] != "--usage") return std::nullopt;
  if (arguments.size() != 2 || arguments[1].empty()) {
    std::fputs("usage: spacewarden --usage <folder>\n", err);
    return 2;
  }
  scan::Scanner scanner(arguments[1]);
  // Each round waits for batches before it polls, so the loop need not spin while the scan works.
  while (!scanner.Progress().finished) {
    scanner.WaitForBatches();
    scanner.Poll();
  }
  const scan::UsageTree& tree = scanner.Tree();
  if (tree.Problem(scan::kRootEntry) != scan::ReadProblem::kNone) {
    PrintProblem(err, arguments[1], tree.Problem(scan::kRootEntry));
    return 1;
  }
  // The root was dealt with above, so the walk starts at the entry after it.
  for (scan::EntryIndex entry = 1; entry < tree.Size(); ++entry) {
    if (tree.Problem(entry) != scan::ReadProblem::kNone) PrintProblem(err, tree.Path(entry), tree.Problem(entry));
  }
  PrintLine(out, tree.AllocatedBytes(scan::kRootEntry), tree.RootPath());
  const std::vector<scan::EntryIndex> biggest = tree.ChildrenBySize(scan::kRootEntry);
  for (std::size_t k = 0; k < std::min(biggest.size(), kBiggestEntries); ++k)
    PrintLine(out, tree.AllocatedBytes(biggest[k]), tree.Path(biggest[k]));
  // `out` may still hold buffered lines; a write that fails only now, as on a full disk, gives
  // status 1.
  return std::fflush(out) == 0 ? 0 : 1;
}

}  // namespace app
