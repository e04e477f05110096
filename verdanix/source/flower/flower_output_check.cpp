/*
 * Carries one running result through the whole-object rows and then the part rows, so a single
 * setting is picked across both.
 */
#include "flower/flower_output_check.h"

#include "flower/flower_param_table.h"
#include "shared/param_rows.h"

namespace verdanix {

FurthestSetting FurthestFlowerSetting(const host::BaseObject& op) {
  FurthestSetting furthest;
  ConsiderNumericParams(FlowerGlobalParams(), op.Data(), furthest);
  ConsiderNumericParams(FlowerPartParams(), op.Data(), furthest);
  return furthest;
}

}  // namespace verdanix
