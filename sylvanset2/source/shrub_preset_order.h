// The shrub pack's PackPresetFile: the order of the flower generator's parameters in the file.
#pragma once

#include <span>

#include "pack_preset_file.h"

namespace sylvanset2 {

// One entry per value of a preset file, in file order.
std::span<const sylvanset::PresetOrderEntry> ShrubPresetOrder();
// The order, with user presets in "Presets" itself and nothing written before a user load.
const sylvanset::PresetFormat& ShrubPresetFormat();

}  // namespace sylvanset2
