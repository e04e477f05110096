/*
 * Runs one FurthestSetting through both of the tree's parameter tables in turn, then builds the
 * refusal line from it and any linked object.
 */
#include "tree/tree_output_check.h"

#include "shared/output_check.h"
#include "shared/param_rows.h"
#include "tree/tree_param_table.h"

namespace verdanix {

std::string UnsoundTreeOutputLine(const host::BaseObject& op) {
  FurthestSetting furthest;
  ConsiderNumericParams(TreeGlobalParams(), op.Data(), furthest);
  ConsiderNumericParams(TreeLevelParams(), op.Data(), furthest);
  return UnsoundOutputLine("the tree's points", furthest, UnsoundLinkedObject(op));
}

}  // namespace verdanix
