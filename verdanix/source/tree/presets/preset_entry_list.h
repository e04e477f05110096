// The ordered list of settings that every tree preset writes, with the setter type of each write.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>

namespace verdanix {

enum class PresetSetter : std::uint8_t { kVector, kInt32, kFloat, kBool };

struct PresetEntry {
  std::int32_t id;
  PresetSetter setter;
};

// The 407 entries every preset writes, in write order.
std::span<const PresetEntry> TreePresetEntries();
// The 12 UV entries written after them, only while TREE_PRESET_RESETS_EXTRAS is on: the two cap sizes,
// the four tiling values, then the six trunk and branch swap and flip switches (off).
std::span<const PresetEntry> TreePresetExtraEntries();

}  // namespace verdanix
