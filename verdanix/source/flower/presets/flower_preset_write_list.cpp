/*
 * Hands out the ordered write table as a view, without copying it.
 */
#include "flower/presets/flower_preset_write_list.h"

#include "flower/flower_preset_lists.h"

namespace verdanix {

std::span<const FlowerPresetWrite> FlowerPresetWrites() { return flower_preset_lists::kWrites; }

}  // namespace verdanix
