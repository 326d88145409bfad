#include "helpers/folder_helpers.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>

#include "platform/filesearch.h"
#include "platform/filesystem.h"
#include "runtime/error.h"

namespace helpers {

namespace {

// Stores every name the search finds at names[count], names[count + 1], ...,
// growing the list one entry at a time and keeping what it holds.
void StoreMatches(const rt::Text& folder, const rt::Text& pattern, std::vector<rt::Text>& names, std::size_t& count) {
  platform::FileSearch search(folder, pattern);
  for (rt::Text name = search.Next(); !name.empty(); name = search.Next()) {
    names.resize(count + 1);
    names[count] = std::move(name);
    ++count;
  }
}

// A single-precision number uniform in [0, 1). The generator is seeded from the
// clock on every call; the previous state joins the seed so that two calls in
// the same clock tick still draw different numbers.
float NextRandom() {
  thread_local std::mt19937 generator;
  const auto ticks = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                     static_cast<std::uint32_t>(generator())};
  generator.seed(seed);
  // The top 24 bits fill a float's mantissa exactly, so 1 is never reached.
  return static_cast<float>(generator() >> 8) * 0x1p-24f;
}

}  // namespace

std::int16_t FolderHelpers::F_GetFile(const rt::Text& impPath, std::vector<rt::Text>& outPath,
                                      const rt::Text& strType) const {
  try {
    std::size_t count = 0;
    StoreMatches(impPath, u"*." + strType, outPath, count);
    return count == 0 ? 9 : 0;
  } catch (const rt::Error&) {
    return 9;
  }
}

std::int16_t FolderHelpers::F_GetPicture(const rt::Text& impPath, rt::Text& outPath) const {
  try {
    // Without pictures the one empty entry is chosen and the path ends in the separator.
    std::vector<rt::Text> names{rt::Text()};
    std::size_t count = 0;
    StoreMatches(impPath, u"*.bmp", names, count);
    StoreMatches(impPath, u"*.jpg", names, count);
    const double draw = std::floor(static_cast<double>(names.size()) * static_cast<double>(NextRandom()));
    const auto index = static_cast<std::size_t>(draw);
    outPath = impPath + platform::kPathSeparator + names[index];
    return 0;
  } catch (const rt::Error&) {
    return 9;
  }
}

}  // namespace helpers
