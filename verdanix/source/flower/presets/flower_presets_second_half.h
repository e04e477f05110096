// The values that the presets from Leaning Meadow to Roses Violet start from.
#pragma once

#include "flower/presets/flower_preset.h"

namespace verdanix {

// The values all these presets share; each of them that does not start from another preset starts here.
extern const FlowerPreset kSecondHalfCommon;

}  // namespace verdanix
