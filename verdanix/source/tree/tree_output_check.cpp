#include "tree/tree_output_check.h"

#include <span>

#include "shared/output_check.h"
#include "tree/tree_param_table.h"

namespace verdanix {
namespace {

bool IsNumber(TreeParamType type) {
  return type == TreeParamType::kInt32 || type == TreeParamType::kFloat || type == TreeParamType::kAnimatedFloat ||
         type == TreeParamType::kVector;
}

void ConsiderParams(std::span<const TreeParam> params, const host::BaseContainer& data, FurthestSetting& r_furthest) {
  for (const TreeParam& param : params) {
    if (!IsNumber(param.type)) continue;
    if (param.type == TreeParamType::kVector) {
      r_furthest.Consider(param.name, data.GetVector(param.id), param.value);
    } else {
      r_furthest.Consider(param.name, data.GetFloat(param.id), param.value.x);
    }
  }
}

}  // namespace

std::string UnsoundTreeOutputLine(const host::BaseContainer& data) {
  FurthestSetting furthest;
  ConsiderParams(TreeGlobalParams(), data, furthest);
  ConsiderParams(TreeLevelParams(), data, furthest);
  return UnsoundOutputLine("the tree's points", furthest);
}

}  // namespace verdanix
