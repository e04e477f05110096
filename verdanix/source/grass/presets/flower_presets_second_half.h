// The presets from Leaning Meadow to Roses Violet that other presets of that half start from.
#pragma once

#include "grass/presets/flower_preset.h"

namespace verdanix {

// The values all these presets share; each of them that does not start from another preset starts here.
extern const FlowerPreset kSecondHalfCommon;
// Dandelion White writes Dandelion Yellow's values but for its own.
extern const FlowerPreset kDandelionYellow;

}  // namespace verdanix
