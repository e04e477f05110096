// The shrub pack's PackPresetFile: the order of the flower generator's parameters in the file.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "pack_preset_file.h"
#include "shrub_preset_order_rows.h"

namespace sylvanset2 {

// The values in a preset file: one per row of the order.
inline constexpr std::size_t kShrubPresetOrderSize = std::size(shrub_preset_order_rows::kShrubPresetOrder);

std::span<const sylvanset::PresetOrderEntry> ShrubPresetOrder();
// The order, with user presets in "Presets" itself and nothing written before a user load.
const sylvanset::PresetFormat& ShrubPresetFormat();

}  // namespace sylvanset2
