/*
 * Converts between UTF-8 and UTF-16 by decoding the first character, appending it in the other
 * encoding and dropping the units it took, until none are left; also trims and cuts texts.
 */
#include "runtime/text.h"

#include "runtime/utf8.h"

namespace rt {

Text FromUtf8(std::string_view utf8) {
  Text out;
  // Enough for the whole result: one to three bytes give one unit, four bytes give two.
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Utf8Char c = DecodeUtf8(utf8);
    AppendUtf16(out, c.value);  // an ill-formed sequence decodes as U+FFFD
    utf8.remove_prefix(c.length);
  }
  return out;
}

std::string Utf8(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const Utf16Char c = DecodeUtf16(text);
    AppendUtf8(out, c.value);
    text.remove_prefix(c.length);
  }
  return out;
}

Text Trim(std::u16string_view text) {
  const auto first = text.find_first_not_of(u' ');
  if (first == std::u16string_view::npos) return {};
  const auto last = text.find_last_not_of(u' ');
  return Text(text.substr(first, last - first + 1));
}

Text TrimFront(std::u16string_view text) {
  const auto first = text.find_first_not_of(u' ');
  return first == std::u16string_view::npos ? Text() : Text(text.substr(first));
}

Text Mid(std::u16string_view text, std::size_t start, std::size_t count) {
  // Start 0 would wrap around in start - 1. Mid(u"abc", 2, 5) gives "bc".
  if (start < 1 || start > text.size()) return {};
  return Text(text.substr(start - 1, count));
}

}  // namespace rt
