#include "tree/tree_output_check.h"

#include "shared/output_check.h"
#include "shared/param_rows.h"
#include "tree/tree_param_table.h"

namespace verdanix {

std::string UnsoundTreeOutputLine(const host::BaseContainer& data) {
  FurthestSetting furthest;
  ConsiderNumericParams(TreeGlobalParams(), data, furthest);
  ConsiderNumericParams(TreeLevelParams(), data, furthest);
  return UnsoundOutputLine("the tree's points", furthest);
}

}  // namespace verdanix
