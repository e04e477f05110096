// The lists of settings the tree presets write, each write with its setter type, and the values the
// species share. The build makes them from the parameter rows (tree_param_table.h): a setting's rank in
// the write order and its common value are columns of its row.
#pragma once

#include <cstdint>
#include <span>

namespace verdanix {

enum class PresetSetter : std::uint8_t { kVector, kInt32, kFloat, kBool };

struct PresetEntry {
  std::int32_t id;
  PresetSetter setter;
};

// A preset value keyed by parameter id. Its setter type is the one the entry list gives the id: int32
// values are whole numbers, bools are kOn or kOff, floats are the nearest double to the decimal written.
struct PresetValue {
  std::int32_t id;
  double value;
};

constexpr double kOn = 1.0;
constexpr double kOff = 0.0;

// The entries every preset writes, in write order, the skeleton colour first.
std::span<const PresetEntry> TreePresetEntries();
// The UV entries written after them, only while TREE_PRESET_RESETS_EXTRAS is on: the two cap sizes, the
// four tiling values, then the six trunk and branch swap and flip switches (off).
std::span<const PresetEntry> TreePresetExtraEntries();
// The value each species writes for an entry of either list unless it gives its own: one for every entry
// but the skeleton colour, which every species gives.
std::span<const PresetValue> TreePresetCommonValues();

}  // namespace verdanix
