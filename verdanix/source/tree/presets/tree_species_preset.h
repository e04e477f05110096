// The tree species presets as data: one table of common values, and per species the values that set it
// apart, its skeleton colour and the few writes it makes outside the shared entry list.
#pragma once

#include <cstdint>
#include <span>

#include "host/math.h"
#include "tree/presets/preset_entry_list.h"

namespace host {
class BaseObject;
}

namespace verdanix {

// A write outside the entry list, made after the unconditional entries on every application.
struct PresetExtraWrite {
  std::int32_t id;
  PresetSetter setter;
  double value;
};

struct TreeSpeciesPreset {
  host::Vector skeletonColor;
  // The species' own values; an entry not found here takes its common value.
  std::span<const PresetValue> values;
  std::span<const PresetExtraWrite> extraWrites;
};

// Writes the unconditional entries in list order (the species' value, else the common one), then the
// species' extra writes, and then, only while TREE_PRESET_RESETS_EXTRAS is on, the conditional UV entries.
// Clamps nothing and keeps no state.
void ApplyTreeSpeciesPreset(const TreeSpeciesPreset& preset, host::BaseObject& object);

}  // namespace verdanix
