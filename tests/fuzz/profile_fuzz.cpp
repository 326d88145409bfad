// The settings engine under arbitrary files: every write that returns true
// reads back, no other key changes, and a refused write leaves the file as it
// was.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "profile/profile.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// The process id in the name keeps fuzz processes that run side by side off each other's file; the
// static makes every call in one process name the same file.
std::string FilePath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() / ("spacewarden-fuzz-" + std::to_string(::getpid()) + ".ini")).string();
  return path;
}

// Binary mode keeps the line ends as they are, so two reads compare byte for byte. A file that
// cannot be opened reads as empty.
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Each entry ends with a NUL, and a NUL where the next entry would begin ends the list: "a", NUL,
// "b", NUL, NUL gives a and b.
std::vector<std::string> List(const std::string& buffer) {
  std::vector<std::string> entries;
  for (std::size_t at = 0; at < buffer.size() && buffer[at] != '\0';) {
    const std::size_t nul = buffer.find('\0', at);
    entries.push_back(buffer.substr(at, nul - at));
    at = nul + 1;
  }
  return entries;
}

// Folds A to Z only, whatever the locale, so names that differ just in ASCII case become one map
// key in Keys().
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return text;
}

// The default starts with a control character, which fuzz::Split never leaves in a text, so a key
// missing after a write cannot pass for the value written.
std::string Get(const std::string& section, const std::string& key) {
  std::string buffer(70000, '\0');
  const std::size_t length = profile::GetPrivateProfileStringA(section, key, "\x01missing", buffer, FilePath());
  return buffer.substr(0, length);
}

// Every key the file's listings name, with the value a read gives it.
std::map<std::pair<std::string, std::string>, std::string> Keys() {
  std::map<std::pair<std::string, std::string>, std::string> keys;
  std::string names(70000, '\0');
  profile::GetPrivateProfileSectionNamesA(names, FilePath());
  for (const std::string& section : List(names)) {
    std::string entries(70000, '\0');
    profile::GetPrivateProfileSectionA(section, entries, FilePath());
    for (const std::string& entry : List(entries)) {
      const std::string key = entry.substr(0, entry.find('='));
      // An entry without "=" is taken whole as the key. emplace keeps the first value when a
      // folded name turns up again.
      keys.emplace(std::pair{Lower(section), Lower(key)}, Get(section, key));
    }
  }
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Input input = fuzz::Split(data, size, 3);
  const std::string& section = input.texts[0];
  const std::string& key = input.texts[1];
  const std::string& value = input.texts[2];
  { std::ofstream(FilePath(), std::ios::binary) << input.file; }
  const auto before = Keys();
  const std::string bytesBefore = Read(FilePath());
  if (!profile::WritePrivateProfileStringA(section, key, value, FilePath())) {
    if (Read(FilePath()) != bytesBefore) std::abort();
    return 0;
  }
  if (Get(section, key) != fuzz::ReadBack(value)) std::abort();
  const auto after = Keys();
  // The names are trimmed, unquoted and folded so that they match the map's keys: section " A "
  // with key "Key" becomes a and key, the one entry allowed to change.
  const std::pair written{Lower(fuzz::ReadBack(section)), Lower(fuzz::ReadBack(key))};
  // The walk goes over the keys from before the write, so a key that only exists afterwards is not
  // compared.
  for (const auto& [name, old] : before) {
    if (name == written) continue;
    const auto found = after.find(name);
    if (found == after.end() || found->second != old) std::abort();
  }
  return 0;
}
