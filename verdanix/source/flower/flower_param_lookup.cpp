/*
 * Finds a row by id through one index over both tables, built on first use.
 */
#include "flower/flower_param_table.h"
#include "shared/param_rows.h"

namespace verdanix {

const FlowerParam* FindFlowerParam(std::int32_t id) {
  static const ParamRowIndex<FlowerParam> kIndex({FlowerGlobalParams(), FlowerPartParams()});
  return kIndex.Find(id);
}

}  // namespace verdanix
