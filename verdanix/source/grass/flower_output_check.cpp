/*
 * Runs through the global and then the part parameters, offering each numeric setting of an object
 * together with its table value to one FurthestSetting, which is returned after both tables.
 */
#include "grass/flower_output_check.h"

#include <span>

#include "grass/flower_param_table.h"

namespace verdanix {
namespace {

// Parameters of other types are skipped, as they have no number to compare.
bool IsNumber(FlowerParamType type) {
  return type == FlowerParamType::kInt32 || type == FlowerParamType::kFloat ||
         type == FlowerParamType::kAnimatedFloat || type == FlowerParamType::kVector;
}

void ConsiderParams(std::span<const FlowerParam> params, const host::BaseContainer& data,
                    FurthestSetting& r_furthest) {
  for (const FlowerParam& param : params) {
    if (!IsNumber(param.type)) continue;
    if (param.type == FlowerParamType::kVector) {
      r_furthest.Consider(param.name, data.GetVector(param.id), param.value);
    } else {
      // Integers are read as floats too, and a scalar's table value sits in the x of its vector.
      r_furthest.Consider(param.name, data.GetFloat(param.id), param.value.x);
    }
  }
}

}  // namespace

FurthestSetting FurthestFlowerSetting(const host::BaseObject& op) {
  FurthestSetting furthest;
  ConsiderParams(FlowerGlobalParams(), op.Data(), furthest);
  ConsiderParams(FlowerPartParams(), op.Data(), furthest);
  return furthest;
}

}  // namespace verdanix
