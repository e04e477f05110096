/*
 * Finds a parameter's table row by id, global table first; an id in neither gives nullptr.
 */
#include "grass/flower_param_table.h"

namespace verdanix {

const FlowerParam* FindFlowerParam(std::int32_t id) {
  for (std::span<const FlowerParam> table : {FlowerGlobalParams(), FlowerPartParams()}) {
    for (const FlowerParam& p : table) {
      if (p.id == id) return &p;
    }
  }
  return nullptr;
}

}  // namespace verdanix
