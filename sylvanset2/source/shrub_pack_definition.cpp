// What makes the shared dialog and command the shrub pack's.
#include <string>

#include "host/dialog.h"
#include "host/objects.h"
#include "shrub_pack_command.h"
#include "shrub_material_commands.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_order.h"
#include "shrub_preset_table.h"
#include "shrub_profile_splines.h"

namespace sylvanset2 {
namespace {

using host::HOST_LAYOUT_FILL_WIDTH;
using host::HOST_LAYOUT_LEFT;

// The thumbnails are named after their labels.
constexpr sylvanset::PresetPage kPages[] = {
    {PACK_PRESET_PAGE, "Blossom Bushes", PACK_PRESET_SCROLL, 200, PACK_PRESET_BUTTONS, nullptr},
};

constexpr sylvanset::MaterialButton kMaterialButtons[] = {
    {PACK_ADD_MATERIALS, HOST_LAYOUT_FILL_WIDTH, 10, "Add Materials To Selected Plant"},
    {PACK_REMOVE_UNUSED_MATERIALS, HOST_LAYOUT_LEFT, 0, "Remove Unused Materials"},
    {PACK_UPDATE_MATERIALS, HOST_LAYOUT_LEFT, 0, "Update Materials"},
};

std::optional<std::string> PresetFile(std::int32_t buttonId) {
  const std::optional<ShrubPreset> preset = FindShrubPresetByButton(buttonId);
  if (!preset) return std::nullopt;
  return std::string(preset->file);
}

// The two profile splines and the preset index, straight into the flower's container.
void WritePresetValues(host::BaseObject& flower, std::int32_t buttonId) {
  const std::optional<ShrubPreset> preset = FindShrubPresetByButton(buttonId);
  if (!preset) return;
  SetPresetSplines(flower, preset->profile);
  flower.Data().SetInt32(FLOWER_PACK_PRESET_INDEX, preset->index);
}

}  // namespace

// Made on its first use: the preset count is the preset table's, which another source holds.
const sylvanset::PackDefinition& ShrubPack() {
  static const sylvanset::PackDefinition kShrubPack{
      ID_SHRUB_PACK_COMMAND,
      PACK_ICON_FILE,
      {sdk::EmblemFigure::kBush, {0.35, 0.18, 0.22}, {0.95, 0.6, 0.5}},  // a bush
      "Verdanix Sylvan Set 2: Blossom Bushes",
      {"Create New Plant", "Modify Selected Plant"},
      kPages,
      kPackPresetCount,
      &ShrubPresetLabel,
      nullptr,
      kMaterialButtons,
      {ID_FLOWER_OBJECT, SHRUB_PACK_MIN_DATA_VERSION, "Sylvan Set 2"},
      "Please select a Verdanix Bloomweave to modify",
      &ShrubPresetFormat,
      &PresetFile,
      &WritePresetValues,
      &ShrubMaterialCommand,
  };
  return kShrubPack;
}

}  // namespace sylvanset2
