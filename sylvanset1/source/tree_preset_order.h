// The tree pack's PackPresetFile: the order of the tree generator's parameters in the file.
#pragma once

#include <span>

#include "pack_preset_file.h"

namespace sylvanset1 {

// One entry per value of a preset file, in file order.
std::span<const sylvanset::PresetOrderEntry> TreePresetOrder();
// The order, the user-preset folder "Presets/VerdanixTrees" and the seed a user load writes first.
const sylvanset::PresetFormat& TreePresetFormat();

}  // namespace sylvanset1
