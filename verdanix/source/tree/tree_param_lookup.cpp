/*
 * Finds a tree parameter's row by id through one index over both tables, built at the first call
 * and kept.
 */
#include "shared/param_rows.h"
#include "tree/tree_param_table.h"

namespace verdanix {

const TreeParam* FindTreeParam(std::int32_t id) {
  static const ParamRowIndex<TreeParam> kIndex({TreeGlobalParams(), TreeLevelParams()});
  return kIndex.Find(id);
}

}  // namespace verdanix
