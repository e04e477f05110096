/*
 * Hands out read-only views of the tables in tree_preset_lists, so callers need not include the
 * header declaring them.
 */
#include "tree/presets/preset_entry_list.h"

#include "tree/tree_preset_lists.h"

namespace verdanix {

std::span<const PresetEntry> TreePresetEntries() { return tree_preset_lists::kEveryPresetEntries; }
std::span<const PresetEntry> TreePresetExtraEntries() { return tree_preset_lists::kExtraEntries; }
std::span<const PresetValue> TreePresetCommonValues() { return tree_preset_lists::kCommonValues; }

}  // namespace verdanix
