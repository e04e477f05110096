// The colours of the tree's skeleton preview.
#pragma once

#include <array>
#include <cstdint>

#include "host/math.h"
#include "tree/verdanix.h"

namespace verdanix {

// The pen of levels 1 to 7: k times the skeleton colour for level k, and white for the edited level while
// it is highlighted. The trunk is drawn in the skeleton colour itself.
std::array<host::Vector, kTreeSkeletonLevels> SkeletonLevelColours(const host::Vector& colour, bool highlight,
                                                                   std::int32_t editLevel);

}  // namespace verdanix
