// The attribute editor's group of each branch level. Level 1 has no group of its own: it always shows.
#pragma once

#include <cstdint>

#include "tree/tree_params.h"

namespace verdanix {

struct TreeLevelGroup {
  std::int32_t group;
  int level;
};

inline constexpr TreeLevelGroup kTreeLevelGroups[] = {
    {TREE_LEVEL2_GROUP, 2}, {TREE_LEVEL3_GROUP, 3}, {TREE_LEVEL4_GROUP, 4},
    {TREE_LEVEL5_GROUP, 5}, {TREE_LEVEL6_GROUP, 6}, {TREE_LEVEL7_GROUP, 7},
};

}  // namespace verdanix
