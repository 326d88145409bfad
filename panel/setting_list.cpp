/*
 * Splits a setting's text at commas and joins items back; empty items are kept, so "C,,D" gives
 * three.
 */
#include "panel/setting_list.h"

namespace panel {

std::vector<rt::Text> SplitList(const rt::Text& text) {
  std::vector<rt::Text> items;
  if (text.empty()) return items;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(u',', start);
    // After the last comma the count exceeds what is left, and substr stops at the end.
    items.push_back(text.substr(start, comma - start));
    if (comma == rt::Text::npos) return items;
    start = comma + 1;
  }
}

rt::Text JoinList(const std::vector<rt::Text>& items) {
  rt::Text joined;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) joined += u',';
    joined += items[i];
  }
  return joined;
}

}  // namespace panel
