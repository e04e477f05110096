// The species settings of the tree pack, its variants' own among them, reach the preset files: a setting
// the file does not keep would be dropped on saving, and the shipped tree would silently lack the habit it
// was written for.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <span>
#include <string_view>

#include "modules/loaded_modules_fixture.h"
#include "pack_preset_file.h"
#include "preset_writer.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
#include "tree_preset_table.h"
#include "tree_species_settings.h"

namespace packpresets {
namespace {

using sylvanset::PresetValueType;

PresetValueType FileTypeOf(SettingChange change) {
  switch (change) {
    case SettingChange::kTimes:
    case SettingChange::kFloat: return PresetValueType::kFloat32;
    case SettingChange::kInteger: return PresetValueType::kInt32;
    case SettingChange::kSwitch: return PresetValueType::kBool;
  }
  return PresetValueType::kBool;
}

// The species' own settings and those its young and low-polygon trees take after their rules.
TEST(TreeSpeciesSettings, EverySettingIsOneThePresetFileKeepsInItsOwnType) {
  const auto order = sylvanset1::TreePresetOrder();
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    const std::string_view file = sylvanset1::FindTreePresetRow(species)->file;
    const std::span<const TreeSetting> lists[] = {TreeSpeciesSettings(file),
                                                  TreeVariantSettings(file, sylvanset1::TreeVariant::kYoung),
                                                  TreeVariantSettings(file, sylvanset1::TreeVariant::kLowPoly)};
    for (std::span<const TreeSetting> list : lists) {
      for (const TreeSetting& setting : list) {
        const auto entry = std::find_if(order.begin(), order.end(),
                                        [&](const sylvanset::PresetOrderEntry& e) { return e.id == setting.id; });
        ASSERT_NE(entry, order.end()) << "species " << species << ": setting " << setting.id << " is not in the file";
        EXPECT_EQ(entry->type, FileTypeOf(setting.change)) << "species " << species << ": " << entry->name;
      }
    }
  }
}

std::set<std::string_view> PackFiles() {
  std::set<std::string_view> files;
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    files.insert(sylvanset1::FindTreePresetRow(species)->file);
  }
  return files;
}

// Settings are found by the species' file name: a name the pack's table does not list, misspelt or left
// behind by a renamed species, would leave its settings unapplied without any other sign; a species listed
// twice would have only its first list applied.
TEST(TreeSpeciesSettings, EachListIsUnderTheFileNameOfOneSpecies) {
  const std::set<std::string_view> files = PackFiles();
  std::set<std::string_view> seen;
  for (std::string_view key : TreeSettingsKeys()) {
    EXPECT_TRUE(files.contains(key)) << key << " is no species of the pack";
    EXPECT_TRUE(seen.insert(key).second) << key << " is listed twice";
  }
  for (std::string_view key : TreeVariantSettingsKeys()) {
    EXPECT_TRUE(files.contains(key)) << key << " is no species of the pack";
  }
  EXPECT_EQ(TreeSpeciesSettings("17-MonkeyPuzzle").size(), 27u);
  EXPECT_TRUE(TreeSpeciesSettings("17-Monkey Puzzle").empty());
  EXPECT_EQ(TreeVariantSettings("17-MonkeyPuzzle", sylvanset1::TreeVariant::kLowPoly).size(), 2u);
  EXPECT_TRUE(TreeVariantSettings("17-MonkeyPuzzle", sylvanset1::TreeVariant::kAdult).empty());
}

using VariantSettingsReachTheTree = verdanix::testing::LoadedModules<>;

// A young or low-polygon tree takes its own settings after its variant's rule, which would otherwise undo
// them: the low-polygon rule cuts the trunk to a quarter of its segments, and with them the points the
// tiers leave from. Each value a variant's list sets outright is the one its tree holds.
TEST_F(VariantSettingsReachTheTree, EachSetValueIsTheVariantTrees) {
  std::int32_t checked = 0;
  for (std::int32_t species = 0; species < sylvanset1::kPackSpeciesCount; ++species) {
    for (sylvanset1::TreeVariant variant : {sylvanset1::TreeVariant::kYoung, sylvanset1::TreeVariant::kLowPoly}) {
      const std::span<const TreeSetting> settings =
          TreeVariantSettings(sylvanset1::FindTreePresetRow(species)->file, variant);
      if (settings.empty()) continue;
      host::BaseObject* tree = MakeTreePreset(*document_, species, variant);
      ASSERT_NE(tree, nullptr) << "species " << species;
      for (const TreeSetting& setting : settings) {
        const std::string where = "species " + std::to_string(species) + ": setting " + std::to_string(setting.id);
        switch (setting.change) {
          case SettingChange::kTimes: continue;
          case SettingChange::kFloat: EXPECT_EQ(tree->Data().GetFloat(setting.id), setting.value) << where; break;
          case SettingChange::kInteger: EXPECT_EQ(tree->Data().GetInt32(setting.id), setting.value) << where; break;
          case SettingChange::kSwitch: EXPECT_EQ(tree->Data().GetBool(setting.id), setting.value != 0.0) << where; break;
        }
        ++checked;
      }
      document_->RemoveObject(tree);
    }
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
}  // namespace packpresets
