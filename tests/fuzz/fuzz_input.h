#pragma once
// The fuzz targets' input: the bytes of a settings file, then the texts a write
// is given. The file's bytes are taken as they come; the texts are printable
// ASCII (and tabs), so that what a write must read back is plain to tell.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Input final {
  std::string file;
  std::vector<std::string> texts;
};

// The file ends at the first "\xFF\xFF"; the texts after it are separated by LF.
inline Input Split(const std::uint8_t* data, std::size_t size, std::size_t textCount) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto mark = bytes.find("\xFF\xFF");
  Input input{std::string(bytes.substr(0, mark)), {}};
  std::string_view rest = mark == bytes.npos ? std::string_view() : bytes.substr(mark + 2);
  for (std::size_t i = 0; i < textCount; ++i) {
    const auto end = rest.find('\n');
    std::string text;
    for (const char c : rest.substr(0, end)) {
      const auto ascii = static_cast<char>(c & 0x7F);
      text.push_back(ascii == '\t' || (ascii >= 0x20 && ascii < 0x7F) ? ascii : ' ');
    }
    input.texts.push_back(std::move(text));
    rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
  }
  return input;
}

// What a read gives for a written value: blanks around it removed, then one
// pair of matching quotes.
inline std::string ReadBack(std::string_view value) {
  const auto first = value.find_first_not_of(" \t");
  value = first == value.npos ? std::string_view() : value.substr(first, value.find_last_not_of(" \t") - first + 1);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return std::string(value);
}

}  // namespace fuzz
