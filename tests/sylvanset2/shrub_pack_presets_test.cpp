// The shrub pack's shipped presets, pressed in the pack's dialog with the real built modules as a user
// presses them, and the bushes they grow.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/evaluation.h"
#include "pack_template/pack_dialog_fixture.h"
#include "pack_template/pack_preset_probes.h"
#include "shrub_pack_ids.h"
#include "shrub_preset_table.h"

namespace sylvanset2 {
namespace {

using sylvanset::OutputOf;
using sylvanset::PresetOutput;

const std::int32_t kPresetCount = kPackPresetCount;
constexpr std::int32_t kFirstButton = 20000;  // + preset number
constexpr std::int32_t kFirstIndex = 100;     // + preset number

// The polygon selection each texture column's part fills; grass1 is left out, since its texture is the
// bush's ground cover rather than a part of the bush.
struct PartSelection {
  TextureSlot texture;
  const char* selection;
};
constexpr PartSelection kPartSelections[] = {
    {kStemTexture, "stem"},   {kBranchTexture, "branch"},           {kLeafTexture, "leaf"},
    {kBladeTexture, "blade"}, {kStigmaTexture, "stigma"},           {kBranchStigmaTexture, "branchStigma"},
    {kPetalTexture, "petal"}, {kBranchPetalTexture, "branchPetal"}, {kFilamentTexture, "filament"},
    {kSepalTexture, "sepal"},
};

class ShrubPackPresets
    : public sylvanset::testing::PackDialogFixture<ID_SHRUB_PACK_COMMAND, ::testing::TestWithParam<std::int32_t>> {
 protected:
  // The bush of preset `preset` (0 for the first).
  host::BaseObject* Press(std::int32_t preset) { return PressButton(kFirstButton + preset); }
};

std::set<std::string> WithoutGrass(std::set<std::string> selections) {
  selections.erase("grass1");
  selections.erase("grass2");
  return selections;
}

TEST_P(ShrubPackPresets, TheBushGrowsExactlyThePartsItsTexturesName) {
  const std::int32_t preset = GetParam();
  host::BaseObject* bush = Press(preset);
  ASSERT_NE(bush, nullptr);
  EXPECT_EQ(bush->GetName(), std::string(FindShrubPresetByButton(kFirstButton + preset)->file));
  ASSERT_TRUE(host::EvaluateDocument(*document_));
  const PresetOutput output = OutputOf(*bush);
  EXPECT_GT(output.polygons, 0);
  EXPECT_TRUE(output.finite);

  const ShrubTextureNames textures = ShrubTexturesByIndex(kFirstIndex + preset);
  std::set<std::string> named;
  for (const PartSelection& part : kPartSelections) {
    if (!textures[part.texture].empty()) named.insert(part.selection);
  }
  EXPECT_EQ(WithoutGrass(output.filledSelections), named);
}

INSTANTIATE_TEST_SUITE_P(AllBushes, ShrubPackPresets, ::testing::Range(1, kPresetCount + 1),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           std::string name(FindShrubPresetByButton(kFirstButton + info.param)->file);
                           name[2] = '_';  // two presets share a plant name: keep the number
                           return "Preset" + name;
                         });

using ShrubPackBushes = ShrubPackPresets;

TEST_F(ShrubPackBushes, TheFiftyOneBushesArePairwiseDifferentMeshes) {
  std::vector<PresetOutput> bushes;
  for (std::int32_t preset = 1; preset <= kPresetCount; ++preset) {
    host::BaseObject* bush = Press(preset);
    ASSERT_NE(bush, nullptr);
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    bushes.push_back(OutputOf(*bush));
    document_->RemoveObject(bush);
  }
  for (std::size_t i = 0; i < bushes.size(); ++i) {
    for (std::size_t j = i + 1; j < bushes.size(); ++j) {
      EXPECT_FALSE(bushes[i].polygons == bushes[j].polygons && bushes[i].digest == bushes[j].digest)
          << "presets " << i + 1 << " and " << j + 1;
    }
  }
}

}  // namespace
}  // namespace sylvanset2
