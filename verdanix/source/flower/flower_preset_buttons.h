// The flower's presets as data, one row per preset button, in the order of its preset group (which is
// preset order): each button's parameter id and name (its label is the name's words, PresetLabel; the
// build makes the id constants from them, flower_preset_ids.h), the name a press gives the object, its
// thumbnail in the preset image folder, the settings it writes and the six images a press hands to the
// part materials.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "flower/presets/flower_preset.h"

namespace verdanix {

struct FlowerPresetButton {
  std::int32_t id;
  std::string_view name;
  std::string_view objectName;
  std::string_view thumbnail;
  const FlowerPreset* values;  // written by ApplyFlowerPreset (flower_preset_data.h)
  // Images in the module's texture folder for the parts in FlowerTextureImage order.
  std::array<std::string_view, 6> textures;
};

// The parts a preset's texture images are for, in the order the table lists them.
enum FlowerTextureImage {
  kGrassImage,   // grass blades
  kStemImage,    // stems, branches and sepals
  kBladeImage,   // stem blades
  kLeafImage,    // leaves
  kStigmaImage,  // stigma, filaments and branch stigma
  kPetalImage,   // petals and branch petals
};

inline constexpr int kFlowerPresetCount = 54;

// In the order of the preset group.
std::span<const FlowerPresetButton> FlowerPresetButtons();
// The row of button `id`, or nullptr.
const FlowerPresetButton* FindFlowerPresetButton(std::int32_t id);
// The preset number (1 to 54) of button `id`, or 0 for an id that is no preset button.
int FlowerPresetNumber(std::int32_t id);

}  // namespace verdanix
