// The tree pack's PackPresetFile: the order of the tree generator's parameters in the file.
#pragma once

#include <cstddef>
#include <iterator>
#include <span>

#include "pack_preset_file.h"
#include "tree_pack_ids.h"
#include "tree_preset_order_rows.h"

namespace sylvanset1 {

// The values in a preset file: one per row of the order.
inline constexpr std::size_t kTreePresetOrderSize = std::size(tree_preset_order_rows::kTreePresetOrder);

std::span<const sylvanset::PresetOrderEntry> TreePresetOrder();
// The order, the user-preset folder "Presets/VerdanixTrees" and the seed a user load writes first.
const sylvanset::PresetFormat& TreePresetFormat();

}  // namespace sylvanset1
