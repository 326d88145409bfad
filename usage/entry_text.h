#pragma once
// How the usage view writes an entry: its name (bytes that are not valid UTF-8
// shown as \xNN), its size in the panel's units, its share of its folder, its
// count of files, and the question asked before it goes to the trash.

#include <cstdint>
#include <string_view>

#include "runtime/text.h"
#include "usage/usage_tree.h"

namespace usage {

rt::Text NameText(std::string_view bytes);
rt::Text SizeText(std::uint64_t bytes);
// The share with one decimal and "%"; "0%" for an empty folder.
rt::Text ShareText(std::uint64_t part, std::uint64_t whole);
rt::Text FilesText(std::uint64_t files);
// The list's last line for the entries it does not show one by one: "ほか N 項目".
rt::Text RestText(std::uint64_t entries);
rt::Text TrashQuestion(const EntryFacts& entry);
// The progress line: "<files> ファイル  <size>  <folder>".
rt::Text ProgressText(const ScanProgress& progress);

}  // namespace usage
