#pragma once
// `spacewarden --usage <folder>`: the disk-usage scan without a window, for
// scripts and for measuring the scanner alone. It prints the folder's
// allocated total in bytes and path (as `du -sx --block-size=1` does), then its
// biggest entries the same way, biggest first; a folder below that could not
// be read is named on the error stream with its reason.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The arguments after the program's name (bytes; on Windows UTF-8). The exit
// status when they ask for the usage report, which has then been written: 0, 1
// when the folder cannot be read (the reason on `err`), 2 for a wrong call.
// Nothing when they ask for something else: the widget starts.
std::optional<int> RunUsageCommand(const std::vector<std::string>& arguments, std::FILE* out, std::FILE* err);

}  // namespace app
