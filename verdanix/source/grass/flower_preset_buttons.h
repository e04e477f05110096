// The 54 preset buttons of the flower object, in the order of its preset group: each button's parameter
// id and name, the name a press gives the object, and its thumbnail in the preset image folder.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace verdanix {

struct FlowerPresetButton {
  std::int32_t id;
  std::string_view name;
  std::string_view objectName;
  std::string_view thumbnail;
};

inline constexpr int kFlowerPresetCount = 54;

// In the order of the preset group.
std::span<const FlowerPresetButton> FlowerPresetButtons();
// The row of button `id`, or nullptr.
const FlowerPresetButton* FindFlowerPresetButton(std::int32_t id);

}  // namespace verdanix
