#pragma once
// Shortening a drive line whose mount point is too long for the screen: the
// mount point loses characters from its middle, replaced by "…", while its
// start and its last path element stay as long as the room allows.

#include <functional>

#include "runtime/text.h"

namespace panel {

// The longest of the shortened forms of `mountPoint` whose line `fits` accepts,
// `line` making a drive's line of a mount point as shown. It keeps the start
// and the last path element ("/media/us…/Photos 2024"); where even that is too
// wide, the last element loses its start too ("/…os 2024"). The shortest form
// when none fits.
rt::Text FitMountPoint(const rt::Text& mountPoint, const std::function<rt::Text(const rt::Text&)>& line,
                       const std::function<bool(const rt::Text&)>& fits);

}  // namespace panel
