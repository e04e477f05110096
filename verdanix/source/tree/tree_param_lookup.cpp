#include "tree/tree_param_table.h"

namespace verdanix {

const TreeParam* FindTreeParam(std::int32_t id) {
  for (std::span<const TreeParam> table : {TreeGlobalParams(), TreeLevelParams()}) {
    for (const TreeParam& p : table) {
      if (p.id == id) return &p;
    }
  }
  return nullptr;
}

}  // namespace verdanix
