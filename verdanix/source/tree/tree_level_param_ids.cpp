#include <iterator>
#include <type_traits>

#include "tree/tree_params.h"

namespace verdanix {

// The build writes the table from the level rows, family by family; the families follow TreeLevelRole.
static_assert(std::size(kTreeLevelParamIds) == kTreeLevelRoleCount, "one family per role");
static_assert(std::extent_v<decltype(kTreeLevelParamIds), 1> == kTreeParamLevelCount, "one id per level");

std::int32_t TreeLevelParamId(TreeLevelRole role, int level) {
  const auto row = static_cast<std::size_t>(role);
  if (row >= std::size(kTreeLevelParamIds) || level < 1 || level > kTreeParamLevelCount) return 0;
  return kTreeLevelParamIds[row][static_cast<std::size_t>(level - 1)];
}

}  // namespace verdanix
