/*
 * Passes each settings path through unchanged, as a copy.
 */
#include "platform/owned_path.h"

namespace platform {

// Never nullopt, even for an empty path.
std::optional<std::string> OwnedSettingsPath(std::string_view path) { return std::string(path); }

}  // namespace platform
