// The flower's part of the last check of its output (output_check.h): which setting to name.
#pragma once

#include "host/objects.h"
#include "shared/output_check.h"

namespace verdanix {

// The numeric setting of the flower's tables furthest from the value a new flower holds.
FurthestSetting FurthestFlowerSetting(const host::BaseObject& op);

}  // namespace verdanix
