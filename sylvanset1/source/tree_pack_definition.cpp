// What makes the shared dialog and command the tree pack's.
#include <string>

#include "dialog_layout.h"
#include "host/objects.h"
#include "host/plugin_objects.h"
#include "tree_material_command.h"
#include "tree_pack_command.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"
#include "tree_profile_spline.h"

namespace sylvanset1 {
namespace {

using host::HOST_LAYOUT_CENTER;
using host::HOST_LAYOUT_FILL_WIDTH;
using host::HOST_LAYOUT_LEFT;

// Each page's button base must also stand in kVariants of the species table, which turns a clicked
// id back into a species and a variant.
constexpr sylvanset::PresetPage kPages[] = {
    {PACK_PRESET_PAGE, "Adult Trees", PACK_PRESET_SCROLL, 200, PACK_PRESET_BUTTONS, "adult-"},
    {PACK_YOUNG_PAGE, "Young Trees", PACK_YOUNG_SCROLL, 0, PACK_YOUNG_BUTTONS, "young-"},
    {PACK_LOWPOLY_PAGE, "LowPoly Trees", PACK_LOWPOLY_SCROLL, 0, PACK_LOWPOLY_BUTTONS, "lowpoly-"},
};

// TreeMaterialCommand acts on the first id only and answers true for the second.
constexpr sylvanset::MaterialButton kMaterialButtons[] = {
    {PACK_ADD_MATERIALS, HOST_LAYOUT_FILL_WIDTH, 10, "Add Materials To Selected Tree"},
    {PACK_REMOVE_UNUSED_MATERIALS, HOST_LAYOUT_LEFT, 0, "Remove Unused Materials"},
};

// The order follows the combo values kPackSeasonSpring (0), kPackSeasonSummer (1) and
// kPackSeasonFall (2).
constexpr const char* kSeasons[] = {"Spring", "Summer", "Fall"};

void AddSeasonAndLeafCount(host::GeDialog& dialog) {
  dialog.GroupBegin(PACK_SEASON_ROW, HOST_LAYOUT_LEFT, 2, 1, "Select Season Group", 0, 0, 0);
  dialog.AddStaticText(PACK_SEASON_LABEL, HOST_LAYOUT_CENTER, 150, 15, "Select Season", 0);
  sylvanset::AddCombo(dialog, PACK_SEASON, 100, kSeasons);
  // The season starts on summer at every opening, so that a material build without a choice names
  // images that exist.
  dialog.SetInt32(PACK_SEASON, kPackSeasonSummer);
  dialog.GroupEnd();

  dialog.GroupBegin(PACK_LEAF_COUNT_ROW, HOST_LAYOUT_FILL_WIDTH, 3, 1, "Leaf Material Count", 0, 0, 0);
  dialog.AddStaticText(PACK_LEAF_COUNT_LABEL, HOST_LAYOUT_CENTER, 200, 15, "Leaf Material Count", 0);
  dialog.AddEditNumberArrows(PACK_LEAF_COUNT, HOST_LAYOUT_FILL_WIDTH, 50, 15);
  // Starts at 1; the limits 1 and 3 repeat kMinLeafCount and kMaxLeafCount, so change them
  // together.
  dialog.SetInt32(PACK_LEAF_COUNT, 1, 1, 3, 1);
  dialog.GroupEnd();
}

// Gives the file name without a folder, or nullopt for an id outside the three button blocks:
// 21003 gives "04-AcerPlatanoides-Y".
std::optional<std::string> PresetFile(std::int32_t buttonId) {
  const std::optional<TreePreset> preset = FindTreePresetByButton(buttonId);
  if (!preset) return std::nullopt;
  return preset->file;
}

void SetParameter(host::BaseObject& tree, std::int32_t id, const host::ParamValue& value) {
  host::SetObjectParameter(tree, host::DescId{id}, value);
}

// The profile spline, the size factor and the preset index.
void WritePresetValues(host::BaseObject& tree, std::int32_t buttonId) {
  // Button 22013, for example, writes spline heights 0.508, 0.39 and 0.247, size factor 1 and
  // index 113. An id that is no preset button leaves the tree untouched.
  const std::optional<TreePreset> preset = FindTreePresetByButton(buttonId);
  if (!preset) return;
  SetPresetSplines(tree, preset->first, preset->middle, preset->last);
  host::ParamValue scale;
  scale.SetFloat(preset->sizeFactor);
  SetParameter(tree, TREE_PRESET_SCALE, scale);
  host::ParamValue index;
  // The index names the species but not the variant. FindTreePresetRowByIndex turns it back into
  // the row, so both must keep the same offset of 100.
  index.SetInt32(preset->index);
  SetParameter(tree, TREE_PACK_PRESET_INDEX, index);
}

}  // namespace

// Made on its first use: the species count is the species table's, which another source holds.
const sylvanset::PackDefinition& TreePack() {
  // The initialisers are matched to the fields by position, so a new one must go where
  // PackDefinition declares it. The static is built once, and callers may keep the reference
  // returned below until the program ends.
  static const sylvanset::PackDefinition kTreePack{
      ID_TREE_PACK_COMMAND,
      PACK_ICON_FILE,
      {sdk::EmblemFigure::kTreeStand, {0.12, 0.26, 0.3}, {0.5, 0.8, 0.55}},  // a stand of trees
      "Verdanix Sylvan Set 1: Timber Stands",
      {"Create New Tree", "Modify Selected Tree"},
      kPages,
      kPackSpeciesCount,
      &SpeciesLabel,
      &AddSeasonAndLeafCount,
      kMaterialButtons,
      {ID_TREE_OBJECT, TREE_PACK_MIN_DATA_VERSION, "Sylvan Set 1"},
      "Please select a Verdanix tree to modify",
      &TreePresetFormat,
      &PresetFile,
      &WritePresetValues,
      &TreeMaterialCommand,
  };
  return kTreePack;
}

}  // namespace sylvanset1
