#pragma once
// The list settings (`Drive`, `Name`, `Quiet`): items separated by "," with no
// blanks around the commas.

#include <vector>

#include "runtime/text.h"

namespace panel {

// The items split at every ","; an empty text gives no items, and blanks stay
// part of their item.
std::vector<rt::Text> SplitList(const rt::Text& text);

// The items joined with ",", the form SplitList reads back.
rt::Text JoinList(const std::vector<rt::Text>& items);

}  // namespace panel
