// The tree pack's 153 shipped presets, pressed in the pack's dialog with the real built modules as a user
// presses them, and the trees they grow.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/command_data.h"
#include "host/dialog.h"
#include "host/evaluation.h"
#include "pack_template/pack_dialog_fixture.h"
#include "pack_template/pack_preset_probes.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

using sylvanset::OutputOf;
using sylvanset::PresetOutput;

// The share and the absolute limit both apply, so the smaller one decides: an adult of 200000
// polygons allows its low-polygon tree 30000, while one of 400000 would allow 60000 by share and
// is held to 50000.
constexpr double kLowPolyShare = 0.15;
constexpr std::int64_t kLowPolyLimit = 50000;
constexpr std::int64_t kAdultLimit = 1000000;
constexpr double kLowPolyExtentTolerance = 0.2;

using TreePackPresets =
    sylvanset::testing::PackDialogFixture<ID_TREE_PACK_COMMAND, ::testing::TestWithParam<std::int32_t>>;

// Both checks are non-fatal, so a tree that fails here is still measured by the comparisons that
// follow in the caller.
void ExpectBuilt(const PresetOutput& output, const std::string& name) {
  EXPECT_GT(output.polygons, 0) << name;
  EXPECT_TRUE(output.finite) << name;
}

// The three trees stand in the document together and one evaluation builds them all, so OutputOf
// may be called only after it. The species number is the same offset into each of the three button
// ranges.
TEST_P(TreePackPresets, AdultYoungAndLowPolygonTreesOfTheSpecies) {
  const std::int32_t species = GetParam();
  const TreePresetRow* row = FindTreePresetRow(species);
  ASSERT_NE(row, nullptr);
  host::BaseObject* adult = PressButton(PACK_PRESET_BUTTONS + species);
  host::BaseObject* young = PressButton(PACK_YOUNG_BUTTONS + species);
  host::BaseObject* lowPoly = PressButton(PACK_LOWPOLY_BUTTONS + species);
  ASSERT_TRUE(adult != nullptr && young != nullptr && lowPoly != nullptr);
  EXPECT_EQ(adult->GetName(), std::string(row->file));
  EXPECT_EQ(young->GetName(), std::string(row->file) + "-Y");
  EXPECT_EQ(lowPoly->GetName(), std::string(row->file) + "-L");
  ASSERT_TRUE(host::EvaluateDocument(*document_));

  const PresetOutput a = OutputOf(*adult);
  const PresetOutput y = OutputOf(*young);
  const PresetOutput l = OutputOf(*lowPoly);
  ExpectBuilt(a, adult->GetName());
  ExpectBuilt(y, young->GetName());
  ExpectBuilt(l, lowPoly->GetName());
  EXPECT_LT(a.polygons, kAdultLimit);

  // Axis 1 is the height. An adult 1000 high needs a young tree between 300 and 750 high.
  const double heightShare = y.Extent(1) / a.Extent(1);
  EXPECT_GE(heightShare, 0.3);
  EXPECT_LE(heightShare, 0.75);
  EXPECT_LT(y.polygons, a.polygons);

  EXPECT_LE(l.polygons, kLowPolyShare * static_cast<double>(a.polygons));
  EXPECT_LE(l.polygons, kLowPolyLimit);
  // Unlike the young tree, the low-polygon one must keep the adult's size on all three axes: each
  // ratio has to lie between 0.8 and 1.2.
  for (int axis = 0; axis < 3; ++axis) {
    EXPECT_NEAR(l.Extent(axis) / a.Extent(axis), 1.0, kLowPolyExtentTolerance) << "axis " << axis;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSpecies, TreePackPresets, ::testing::Range(0, kPackSpeciesCount),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           // Drops the two digits and the hyphen, since a gtest name may not hold
                           // a hyphen: "01-AbiesGrandis" becomes "AbiesGrandis".
                           return std::string(FindTreePresetRow(info.param)->file.substr(3));
                         });

using TreePackAdults = TreePackPresets;

// A plain TEST_F on a parameterized fixture runs once for the whole table and has no parameter, so
// GetParam must not be called here.
TEST_F(TreePackAdults, TheFiftyOneAdultTreesArePairwiseDifferentMeshes) {
  std::vector<PresetOutput> adults;
  for (std::int32_t species = 0; species < kPackSpeciesCount; ++species) {
    host::BaseObject* tree = PressButton(PACK_PRESET_BUTTONS + species);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    adults.push_back(OutputOf(*tree));
    document_->RemoveObject(tree);  // keeps one tree in memory at a time
  }
  for (std::size_t i = 0; i < adults.size(); ++i) {
    for (std::size_t j = i + 1; j < adults.size(); ++j) {
      // Trees count as the same only when polygon count and digest both agree; an equal count
      // alone passes. Starting j at i + 1 takes each pair once, which for 51 trees makes 1275
      // comparisons.
      EXPECT_FALSE(adults[i].polygons == adults[j].polygons && adults[i].digest == adults[j].digest)
          << FindTreePresetRow(static_cast<std::int32_t>(i))->file << " and "
          << FindTreePresetRow(static_cast<std::int32_t>(j))->file;
    }
  }
}

}  // namespace
}  // namespace sylvanset1
