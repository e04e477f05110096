// The shrubs' own settings reach the preset a user presses: every row names a shrub of the pack, and no
// later step (the habit, the recipe's sizes, the parts the textures switch on) undoes a value it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string_view>

#include "host/document.h"
#include "modules/loaded_modules_fixture.h"
#include "preset_writer.h"
#include "shrub_details.h"
#include "shrub_petal_regions.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace packpresets {
namespace {

using ShrubDetailsReachThePreset = verdanix::testing::LoadedModules<>;

// The preset number (1..51) whose file name is `file`, or 0.
std::int32_t PresetOf(std::string_view file) {
  for (std::int32_t n = 1; n <= sylvanset2::kPackPresetCount; ++n) {
    if (sylvanset2::FindShrubPresetByButton(sylvanset2::PACK_PRESET_BUTTONS + n - 1)->file == file) return n;
  }
  return 0;
}

double HeldValue(const host::BaseContainer& data, std::int32_t id) {
  switch (data.TypeOf(id)) {
    case host::ValueType::Bool: return data.GetBool(id) ? 1.0 : 0.0;
    case host::ValueType::Int32: return data.GetInt32(id);
    default: return data.GetFloat(id);
  }
}

// The shrubs' own forms, and the quadrants of shared petal images their petals take.
TEST_F(ShrubDetailsReachThePreset, EveryRowNamesOneShrubAndEveryValueSurvives) {
  for (const std::span<const ShrubDetailRow> rows : {ShrubDetailRows(), ShrubPetalRegionRows()}) {
    std::set<std::string_view> seen;
    for (const ShrubDetailRow& row : rows) {
      EXPECT_TRUE(seen.insert(row.file).second) << row.file << " has two rows";
      const std::int32_t preset = PresetOf(row.file);
      ASSERT_NE(preset, 0) << row.file << " is no shrub of the pack";
      host::BaseDocument document;
      const host::BaseObject* bush = MakeShrubPreset(document, preset);
      ASSERT_NE(bush, nullptr) << row.file;
      for (const ShrubSetting& setting : row.settings) {
        const double held = HeldValue(bush->Data(), setting.id);
        const double wanted =
            bush->Data().TypeOf(setting.id) == host::ValueType::Float ? setting.value : std::lround(setting.value);
        EXPECT_NEAR(held, wanted, 1e-6) << row.file << ", setting " << setting.id;
      }
    }
  }
}

}  // namespace
}  // namespace packpresets
