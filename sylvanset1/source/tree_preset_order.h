// The tree pack's PackPresetFile: the order of the tree generator's parameters in the file.
#pragma once

#include <cstddef>
#include <span>

#include "pack_preset_file.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {

inline constexpr std::size_t TREE_PRESET_ORDER_SIZE = 467;

std::span<const sylvanset::PresetOrderEntry> TreePresetOrder();
// The order, the user-preset folder "Presets/VerdanixTrees" and the seed a user load writes first.
const sylvanset::PresetFormat& TreePresetFormat();

}  // namespace sylvanset1
