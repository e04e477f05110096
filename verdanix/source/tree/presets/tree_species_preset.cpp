/*
 * Turns a species' data into writes on the tree object's container. A listed entry takes its id
 * and setter from the shared list and its number from the species or, failing that, the common
 * table, and the setter picks the container type. The order is fixed: shared entries, extra
 * writes, then the UV entries if the switch is on.
 */
#include "tree/presets/tree_species_preset.h"

#include "host/container.h"
#include "host/objects.h"

namespace verdanix {
namespace {

// TREE_PRESET_RESETS_EXTRAS: the switch that lets a preset rewrite the UV settings.
constexpr std::int32_t kResetsExtrasId = 10759;

const PresetValue* Find(std::span<const PresetValue> values, std::int32_t id) {
  for (const PresetValue& v : values) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

// An id in neither table yields 0.0 and is still written, so the setting is overwritten rather
// than left alone.
double ValueOf(const TreeSpeciesPreset& preset, std::int32_t id) {
  const PresetValue* own = Find(preset.values, id);
  if (own != nullptr) return own->value;
  const PresetValue* common = Find(TreePresetCommonValues(), id);
  return common != nullptr ? common->value : 0.0;
}

void Write(host::BaseContainer& data, std::int32_t id, PresetSetter setter, double value) {
  switch (setter) {
    case PresetSetter::kInt32:
      // The cast drops the fraction toward zero, so 2.9 is stored as 2.
      data.SetInt32(id, static_cast<std::int32_t>(value));
      break;
    case PresetSetter::kFloat:
      data.SetFloat(id, value);
      break;
    case PresetSetter::kBool:
      data.SetBool(id, value != kOff);
      break;
    case PresetSetter::kVector:  // only the skeleton colour, which WriteEntry writes
      break;
  }
}

void WriteEntry(host::BaseContainer& data, const PresetEntry& entry, const TreeSpeciesPreset& preset) {
  if (entry.setter == PresetSetter::kVector) {
    data.SetVector(entry.id, preset.skeletonColor);
    return;
  }
  Write(data, entry.id, entry.setter, ValueOf(preset, entry.id));
}

}  // namespace

void ApplyTreeSpeciesPreset(const TreeSpeciesPreset& preset, host::BaseObject& object) {
  host::BaseContainer& data = object.Data();
  for (const PresetEntry& entry : TreePresetEntries()) WriteEntry(data, entry, preset);
  // These follow the shared entries so that an extra write to the same id wins.
  for (const PresetExtraWrite& extra : preset.extraWrites) Write(data, extra.id, extra.setter, extra.value);
  // Read after the writes above, so a preset that sets this switch itself decides whether the UV
  // entries follow.
  if (!data.GetBool(kResetsExtrasId, false)) return;
  for (const PresetEntry& entry : TreePresetExtraEntries()) WriteEntry(data, entry, preset);
}

}  // namespace verdanix
