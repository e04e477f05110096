// How many points each branch holds in the point sets a build keeps (snow, skeletons, fruits).
#pragma once

#include <algorithm>
#include <cstdint>

#include "host/container.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {

// The count the last build recorded; before any build, TREE_BRANCH_SEGMENTS + 1. Never below 1, so
// readers can divide by it.
inline std::int64_t PointsPerStoredBranch(const Verdanix& tree, const host::BaseContainer& data) {
  if (tree.lastBuild.storedBranchPoints >= 1) return tree.lastBuild.storedBranchPoints;
  return std::max<std::int64_t>(std::int64_t{data.GetInt32(TREE_BRANCH_SEGMENTS)} + 1, 1);
}

}  // namespace verdanix
