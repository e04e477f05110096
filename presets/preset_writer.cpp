/*
 * Builds each tree and shrub preset on a fresh generator object in a document of its own and saves
 * it under the file name found through the pack's button tables. A preset starts from one of the
 * generator's own buttons, is then reshaped by its recipe, and is finished with settings looked up
 * by file name or texture index. The object belongs to the document, so it must be saved before
 * the document goes out of scope. Failures travel up as nullptr or false, and the first one ends
 * the run, leaving files already written in place.
 */
#include "preset_writer.h"

#include <array>
#include <optional>
#include <string_view>

#include "host/button_press.h"
#include "host/description.h"
#include "host/files.h"
#include "host/plugin_objects.h"
#include "pack_preset_file.h"
#include "shrub_pack_ids.h"
#include "shrub_parts.h"
#include "shrub_preset_order.h"
#include "shrub_preset_table.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"
#include "tree_species_settings.h"
#include "tree_variants.h"

namespace packpresets {
namespace {

// Preset numbers start at 1, hence the minus one: preset 3 has the button PACK_PRESET_BUTTONS + 2.
constexpr std::int32_t kFirstShrubButton = sylvanset2::PACK_PRESET_BUTTONS - 1;  // + preset number 1..count

// Each species gets one file per entry, written in this order; a variant not listed here is not
// written.
constexpr std::array<sylvanset1::TreeVariant, 3> kTreeVariants = {
    sylvanset1::TreeVariant::kAdult, sylvanset1::TreeVariant::kYoung, sylvanset1::TreeVariant::kLowPoly};

// Each variant has its own run of button ids, indexed by the species number from 0.
std::int32_t TreeButton(std::int32_t species, sylvanset1::TreeVariant variant) {
  switch (variant) {
    case sylvanset1::TreeVariant::kAdult: return sylvanset1::PACK_PRESET_BUTTONS + species;
    case sylvanset1::TreeVariant::kYoung: return sylvanset1::PACK_YOUNG_BUTTONS + species;
    case sylvanset1::TreeVariant::kLowPoly: return sylvanset1::PACK_LOWPOLY_BUTTONS + species;
  }
  return 0;
}

// A new object of the generator in `document`; nullptr when the generator is not loaded.
host::BaseObject* NewObject(host::BaseDocument& document, std::int32_t pluginId) {
  // Ownership moves into the document; the pointer returned is only borrowed and must not be
  // deleted by the caller.
  std::unique_ptr<host::BaseObject> made = host::AllocObject(pluginId);
  return made ? document.InsertObject(std::move(made)) : nullptr;
}

// A new object of the generator with its preset button pressed.
host::BaseObject* StartFromPreset(host::BaseDocument& document, std::int32_t pluginId, std::int32_t button) {
  // When the press fails the result is nullptr, but the new object stays in the document until
  // that is destroyed.
  host::BaseObject* object = NewObject(document, pluginId);
  return object != nullptr && host::PressButton(*object, button) ? object : nullptr;
}

// The same for the preset button named `buttonName` in the object's description; nullptr when it has none.
host::BaseObject* StartFromNamedPreset(host::BaseDocument& document, std::int32_t pluginId,
                                       std::string_view buttonName) {
  host::BaseObject* object = NewObject(document, pluginId);
  host::Description description;
  if (object == nullptr || !host::GetObjectDescription(*object, description)) return nullptr;
  for (const host::DescEntry& entry : description.Entries()) {
    const bool button = entry.type == host::DescType::Button || entry.type == host::DescType::BitmapButton;
    // The first button with this name decides: if pressing it fails, the search does not go on to
    // a later one.
    if (button && entry.name == buttonName) return host::PressButton(*object, entry.id.id) ? object : nullptr;
  }
  return nullptr;
}

// SavePresetFile is given no path, so the path is handed to the host's file dialog beforehand; the
// two calls must stay in this order.
bool Save(host::BaseObject& object, const sylvanset::PresetFormat& format, const std::filesystem::path& path,
          std::string& r_error) {
  host::ScriptFileDialog(path.string());
  if (sylvanset::SavePresetFile(object, format)) return true;
  r_error = "cannot write " + path.string();
  return false;
}

}  // namespace

// The steps run in a fixed order because later ones may overwrite values set by earlier ones:
// recipe shape, species settings, variant rules, then the settings for this file and variant,
// which have the last word.
host::BaseObject* MakeTreePreset(host::BaseDocument& document, std::int32_t species, sylvanset1::TreeVariant variant) {
  const sylvanset1::TreePresetRow* row = sylvanset1::FindTreePresetRow(species);
  if (row == nullptr) return nullptr;
  const sylvanset1::TreeRecipe& recipe = row->recipe;
  host::BaseObject* tree = StartFromNamedPreset(document, sylvanset1::ID_TREE_OBJECT, recipe.speciesPreset);
  if (tree == nullptr) return nullptr;
  ShapeAdultTree(tree->Data(), recipe);
  // A row without an alpha image skips the fitting, and the low-poly step is told which case
  // applies.
  const bool leafCardsFitImage = !row->alpha.empty();
  if (leafCardsFitImage) FitLeafCardsToImage(tree->Data());
  ApplyTreeSettings(tree->Data(), TreeSpeciesSettings(row->file));
  if (variant == sylvanset1::TreeVariant::kYoung) MakeYoungTree(tree->Data());
  if (variant == sylvanset1::TreeVariant::kLowPoly) MakeLowPolyTree(tree->Data(), recipe, leafCardsFitImage);
  ApplyTreeSettings(tree->Data(), TreeVariantSettings(row->file, variant));
  return tree;
}

// Two lookups lead to the recipe: the preset number gives the button's row, and that row's file
// name gives the recipe. If either finds nothing, no object is made.
host::BaseObject* MakeShrubPreset(host::BaseDocument& document, std::int32_t preset) {
  const std::optional<sylvanset2::ShrubPreset> row = sylvanset2::FindShrubPresetByButton(kFirstShrubButton + preset);
  if (!row) return nullptr;
  const ShrubRecipe* recipe = FindShrubRecipe(row->file);
  if (recipe == nullptr) return nullptr;
  host::BaseObject* bush = StartFromPreset(document, sylvanset2::ID_FLOWER_OBJECT, recipe->flowerButton);
  if (bush == nullptr) return nullptr;
  ShapeBush(bush->Data(), *recipe);
  SetBushParts(bush->Data(), sylvanset2::ShrubTexturesByIndex(sylvanset2::kPackFirstPresetIndex + preset));
  return bush;
}

bool WriteTreePresets(const std::filesystem::path& treeFolder, std::string& r_error) {
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    for (sylvanset1::TreeVariant variant : kTreeVariants) {
      // This lookup supplies only the file name; MakeTreePreset finds its settings by species
      // number on its own.
      const std::optional<sylvanset1::TreePreset> preset = sylvanset1::FindTreePresetByButton(TreeButton(species, variant));
      host::BaseDocument document;
      host::BaseObject* tree = MakeTreePreset(document, species, variant);
      // Both results are checked before preset->file is read below. The message carries the
      // species number but not the variant.
      if (!preset || tree == nullptr) {
        r_error = "cannot make tree preset " + std::to_string(species);
        return false;
      }
      if (!Save(*tree, sylvanset1::TreePresetFormat(), treeFolder / preset->file, r_error)) return false;
    }
  }
  return true;
}

bool WriteShrubPresets(const std::filesystem::path& shrubFolder, std::string& r_error) {
  // Counts from 1 through kPackPresetCount inclusive, matching the numbering kFirstShrubButton is
  // offset for.
  for (std::int32_t n = 1; n <= sylvanset2::kPackPresetCount; ++n) {
    const std::optional<sylvanset2::ShrubPreset> preset = sylvanset2::FindShrubPresetByButton(kFirstShrubButton + n);
    host::BaseDocument document;
    host::BaseObject* bush = MakeShrubPreset(document, n);
    if (!preset || bush == nullptr) {
      r_error = "cannot make bush preset " + std::to_string(n);
      return false;
    }
    if (!Save(*bush, sylvanset2::ShrubPresetFormat(), shrubFolder / std::string(preset->file), r_error)) return false;
  }
  return true;
}

}  // namespace packpresets
