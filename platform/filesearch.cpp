/*
 * Accepts a search pattern without separators or colons; an empty one passes.
 */
#include "platform/filesearch.h"

namespace platform {

bool IsNamePattern(std::u16string_view pattern) { return pattern.find_first_of(u"/\\:") == std::u16string_view::npos; }

}  // namespace platform
