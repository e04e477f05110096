#include "tree/tree_default_preset.h"

#include <vector>

#include "tree/tree_param_writes.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

using enum PresetSetter;

// Written right after TREE_EXTRA_CHILD_COUNT.
constexpr PresetEntry kAfterExtraChildCount[] = {
    {TREE_WIND_PERIOD, kInt32},
    {TREE_WIND_NOISE_OCTAVES, kFloat},
    {TREE_WIND_START_LEVEL, kInt32},
};

// Written right after TREE_ALTERNATE_TILT_SIBLING_WEIGHT, before the shared TREE_BAKED_WIND_STRENGTH.
constexpr PresetEntry kAfterAlternateTiltSiblingWeight[] = {
    {TREE_WIND_SPEED, kFloat},
    {TREE_RESERVED_10096, kFloat},
    {TREE_RESERVED_10365, kFloat},
    {TREE_RESERVED_10366, kFloat},
    {TREE_LEAF_WIND_PHASE_STEP, kFloat},
    {TREE_RESERVED_10026, kFloat},
    {TREE_WIND_TRUNK_AMOUNT, kFloat},
    {TREE_RESERVED_10098, kFloat},
    {TREE_WIND_LEVEL_FALLOFF, kFloat},
    {TREE_LEAF_WIND_GUST, kFloat},
    {TREE_WIND_NOISE_SCALE, kFloat},
    {TREE_WIND_GUST, kFloat},
    {TREE_LEAF_DIRECTION_BEFORE_GRAVITY, kFloat},
    {TREE_WIND_AMOUNT, kFloat},
};

// Written right after the shared TREE_BAKED_WIND_STRENGTH, before TREE_LEVEL1_CHILD_DISTRIBUTION.
constexpr PresetEntry kAfterBakedWindStrength[] = {
    {TREE_RESERVED_10523, kFloat},
    {TREE_WIND_BRANCH_WAVE_AMOUNT, kFloat},
    {TREE_WIND_FORCE, kFloat},
    {TREE_WIND_BRANCH_SHUFFLE, kBool},
    {TREE_WIND_BRANCH_AMOUNT, kFloat},
    {TREE_WIND_BRANCH_EXPONENT, kFloat},
    {TREE_WIND_BRANCH_WAVE_FREQUENCY, kFloat},
    {TREE_RESERVED_10530, kFloat},
    {TREE_WIND_BRANCH_PUSH, kFloat},
    {TREE_RESERVED_10541, kFloat},
    {TREE_WIND_TRUNK_EXPONENT, kFloat},
    {TREE_WIND_LEVEL_EXPONENT, kFloat},
    {TREE_LEAF_WIND_FLUTTER_X, kFloat},
    {TREE_LEAF_WIND_FLUTTER_Z, kFloat},
};

struct Insertion {
  std::int32_t after;
  std::span<const PresetEntry> entries;
};

constexpr Insertion kInsertions[] = {
    {TREE_EXTRA_CHILD_COUNT, kAfterExtraChildCount},
    {TREE_ALTERNATE_TILT_SIBLING_WEIGHT, kAfterAlternateTiltSiblingWeight},
    {TREE_BAKED_WIND_STRENGTH, kAfterBakedWindStrength},
};

std::vector<PresetEntry> BuildDefaultPresetEntries() {
  std::vector<PresetEntry> entries;
  for (const PresetEntry& entry : TreePresetEntries()) {
    entries.push_back(entry);
    for (const Insertion& insertion : kInsertions) {
      if (insertion.after == entry.id)
        entries.insert(entries.end(), insertion.entries.begin(), insertion.entries.end());
    }
  }
  return entries;
}

}  // namespace

std::span<const PresetEntry> TreeDefaultPresetEntries() {
  static const std::vector<PresetEntry> entries = BuildDefaultPresetEntries();
  return entries;
}

void ApplyTreePresetDefault(Verdanix*, host::BaseObject* op) {
  if (op == nullptr) return;
  host::BaseContainer& data = op->Data();
  WriteRegisteredDefaults(data, TreeDefaultPresetEntries());
  if (data.GetBool(TREE_PRESET_RESETS_EXTRAS, false)) WriteRegisteredDefaults(data, TreePresetExtraEntries());
}

}  // namespace verdanix
