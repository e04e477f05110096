#include "shared/param_rows.h"
#include "tree/tree_param_table.h"

namespace verdanix {

const TreeParam* FindTreeParam(std::int32_t id) { return FindParamRow({TreeGlobalParams(), TreeLevelParams()}, id); }

}  // namespace verdanix
