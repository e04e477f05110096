// The default tree: the preset that the defaults initialiser applies and the default preset button
// reapplies.
#pragma once

#include <span>

#include "host/objects.h"
#include "tree/presets/preset_entry_list.h"

namespace verdanix {

class Verdanix;

// The default tree's writes in order: every species preset's unconditional entries with the wind
// settings only the default tree writes placed among them.
std::span<const PresetEntry> TreeDefaultPresetEntries();

// Writes the default tree's values; then, while TREE_PRESET_RESETS_EXTRAS is on, resets the trunk and
// branch UV sizes, tiling and swap/flip switches (the leaf UV switches stay).
void ApplyTreePresetDefault(Verdanix* tree, host::BaseObject* op);

}  // namespace verdanix
