// The ordered list of settings that every flower preset writes, each with its type and the value of the
// base preset Short Cut Grass, which every other preset starts from. The build makes it from the parameter
// rows (flower_param_table.h): a setting's rank in the write order and its base value are columns of its
// row.
#pragma once

#include <cstdint>
#include <span>

namespace verdanix {

enum class FlowerSettingType : std::uint8_t { kFloat, kInt32, kBool };

// Preset values are doubles whatever the setting's type: int32 values are whole numbers, switches are
// kSwitchOn or kSwitchOff, floats are the nearest double to the decimal written.
inline constexpr double kSwitchOn = 1.0;
inline constexpr double kSwitchOff = 0.0;

struct FlowerPresetWrite {
  std::int32_t id;
  FlowerSettingType type;
  double baseValue;
  // Every preset from Short Cut Grass to Prairie Blue writes the base value.
  bool sameInFirstHalf;
};

// The writes, in write order: FLOWER_SEED first, FLOWER_GRASS1_FLATTEN last.
std::span<const FlowerPresetWrite> FlowerPresetWrites();

}  // namespace verdanix
