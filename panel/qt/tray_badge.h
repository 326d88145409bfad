#pragma once
// The program's icon with the badge of the worst level among the drives
// (panel/level_paint.h, BadgeOf) in its lower right corner, in every size the
// program's icon has.

#include <QIcon>

#include "warnings/space_level.h"

QIcon BadgedProgramIcon(warnings::SpaceLevel worst);
