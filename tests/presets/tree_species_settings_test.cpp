// The species settings of the tree pack reach the preset files: a setting the file does not keep would be
// dropped on saving, and the shipped tree would silently lack the habit it was written for.
#include <gtest/gtest.h>

#include <algorithm>

#include "pack_preset_file.h"
#include "tree_pack_ids.h"
#include "tree_preset_order.h"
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

TEST(TreeSpeciesSettings, EverySettingIsOneThePresetFileKeepsInItsOwnType) {
  const auto order = sylvanset1::TreePresetOrder();
  for (std::int32_t species = 0; species < sylvanset1::PACK_SPECIES_COUNT; ++species) {
    for (const TreeSetting& setting : TreeSpeciesSettings(species)) {
      const auto entry = std::find_if(order.begin(), order.end(),
                                      [&](const sylvanset::PresetOrderEntry& e) { return e.id == setting.id; });
      ASSERT_NE(entry, order.end()) << "species " << species << ": setting " << setting.id << " is not in the file";
      EXPECT_EQ(entry->type, FileTypeOf(setting.change)) << "species " << species << ": " << entry->name;
    }
  }
}

}  // namespace
}  // namespace packpresets
