/*
 * Writes the default tree's preset entries into an object's settings, and the extra entries after
 * them when the object asks for it.
 */
#include "tree/tree_default_preset.h"

#include "tree/tree_param_writes.h"
#include "tree/tree_params.h"
#include "tree/tree_preset_lists.h"
#include "tree/verdanix.h"

namespace verdanix {

std::span<const PresetEntry> TreeDefaultPresetEntries() { return tree_preset_lists::kDefaultTreeEntries; }

void ApplyTreePresetDefault(Verdanix*, host::BaseObject* op) {
  if (op == nullptr) return;
  host::BaseContainer& data = op->Data();
  WriteRegisteredDefaults(data, TreeDefaultPresetEntries());
  // Read after the first write; an object without this setting counts as off and keeps its extras.
  if (data.GetBool(TREE_PRESET_RESETS_EXTRAS, false)) WriteRegisteredDefaults(data, TreePresetExtraEntries());
}

}  // namespace verdanix
