// Parameter ids of the scatter generator object: its settings, the entries of its drop-down lists and
// the values its container keeps between builds.
#pragma once

#include <cstdint>

#include "shared/data_version.h"
// The id constants of the settings and drop-down entries, one per row of the parameter table (the build
// makes this header).
#include "scatter/scatter_param_ids.h"

namespace verdanix {

// Wrapped sum of the children's change counts, kept from one build to the next.
inline constexpr std::int32_t SCATTER_CHILDREN_DIRTY = 1000;

}  // namespace verdanix
