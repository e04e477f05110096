#include "flower/flower_param_table.h"
#include "shared/param_rows.h"

namespace verdanix {

const FlowerParam* FindFlowerParam(std::int32_t id) {
  return FindParamRow({FlowerGlobalParams(), FlowerPartParams()}, id);
}

}  // namespace verdanix
