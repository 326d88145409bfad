#include "panel/mount_point_fit.h"

#include <optional>

namespace panel {
namespace {

constexpr char16_t kEllipsis[] = u"…";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// `text` with all but its first `head` and last `tail` characters replaced by
// the ellipsis; a character written as a surrogate pair is kept or cut whole.
rt::Text Shortened(const rt::Text& text, std::size_t head, std::size_t tail) {
  if (head > 0 && IsHighSurrogate(text[head - 1])) --head;
  if (tail > 0 && IsLowSurrogate(text[text.size() - tail])) --tail;
  return text.substr(0, head) + kEllipsis + text.substr(text.size() - tail);
}

// The largest n in [low, high] for which `fits(n)` holds, where it holds for
// every n below one it holds for; empty when it holds for none.
std::optional<std::size_t> Largest(std::size_t low, std::size_t high, const std::function<bool(std::size_t)>& fits) {
  if (low > high || !fits(low)) return std::nullopt;
  while (low < high) {
    const std::size_t middle = low + (high - low + 1) / 2;
    if (fits(middle)) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

}  // namespace

rt::Text FitMountPoint(const rt::Text& mountPoint, const std::function<rt::Text(const rt::Text&)>& line,
                       const std::function<bool(const rt::Text&)>& fits) {
  const auto lineFits = [&](const rt::Text& shown) { return fits(line(shown)); };
  if (mountPoint.size() < 3 || lineFits(mountPoint)) return mountPoint;
  // The last path element with the "/" before it, kept whole while the start
  // of the mount point can give up characters.
  const std::size_t slash = mountPoint.rfind(u'/');
  const std::size_t last = slash == rt::Text::npos || slash == 0 ? mountPoint.size() : mountPoint.size() - slash;
  if (last + 2 <= mountPoint.size()) {
    const auto keeping = [&](std::size_t head) { return lineFits(Shortened(mountPoint, head, last)); };
    if (const auto head = Largest(1, mountPoint.size() - last - 1, keeping)) return Shortened(mountPoint, *head, last);
  }
  // The last element itself is too long: its end is kept after the first character.
  const std::size_t longest = std::min(last, mountPoint.size() - 2);
  const auto keepingEnd = [&](std::size_t tail) { return lineFits(Shortened(mountPoint, 1, tail)); };
  return Shortened(mountPoint, 1, Largest(1, longest, keepingEnd).value_or(0));
}

}  // namespace panel
