// The tree pack's presets measured as a user would measure the exported trees: pressed in the pack's
// dialog with the real built modules, built, and their meshes read for sound wood, leaf cover, the
// variants' sizes against the adult and the species' habit, nothing reaching under the ground, the
// crowns held high carrying their foliage at the top; and the leaf material of every species whose
// leaf has an alpha image cut by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#include "host/evaluation.h"
#include "host/material.h"
#include "pack_ids.h"
#include "pack_template/pack_dialog_fixture.h"
#include "sylvanset1/tree_shape_measures.h"
#include "tree_pack_ids.h"
#include "tree_preset_table.h"

namespace sylvanset1 {
namespace {

using testing::TreeShape;

constexpr double kLooseWoodShare = 0.01;
constexpr double kCollapsedCardShare = 0.02;
constexpr double kAdultCover = 1.0;  // leaf-card area over the crown's ground disc
constexpr double kVariantCover = 0.7;
constexpr double kYoungLow = 0.4;  // young height over the adult's
constexpr double kYoungHigh = 0.7;
constexpr double kLowHeightTolerance = 0.1;
constexpr double kLowPolygonShare = 0.15;
// Leaves may rest on the ground; nothing reaches further below the trunk's foot than this.
constexpr double kMostDepthBelowFoot = 5.0;  // cm
constexpr std::int64_t kLowPolygonLimit = 50000;
// A leaf image with its own outline (an alpha image) shows on its cards at its own aspect, within this
// factor: not squeezed into a sliver.
constexpr double kLeastImageStretch = 0.8;
// The species whose cards narrow their leaf image on purpose, by the species' file, and how much: the ash
// shows the lime's broad leaf, which it shares, as its own narrow leaflets.
struct NarrowedLeaf {
  std::string_view file;
  double stretch;
};
constexpr NarrowedLeaf kNarrowedLeaves[] = {{"34-Fraxinus", 0.42}};

// Height over width of each species' habit, by the species' file.
struct Habit {
  std::string_view file;
  double lowest;
  double highest;
};
constexpr Habit kHabits[] = {
    {"01-AbiesGrandis", 2, 5},
    {"02-AbiesProcrea", 1.8, 4.5},
    {"03-NobleFir", 1.8, 4.5},
    {"04-AcerPlatanoides", 0.8, 1.6},
    {"05-FieldMaple", 0.8, 1.6},
    {"06-NorwayMaple", 0.8, 1.6},
    {"07-Pseudoplatanus", 0.8, 1.6},
    {"08-Aesculus", 0.9, 1.8},
    {"09-AesculusGlabra", 0.9, 1.8},
    {"10-Hippocastanum", 0.9, 1.8},
    {"11-Turbinata", 1, 2},
    {"12-Altissima", 0.8, 1.6},
    {"13-Pinasaka", 1.2, 3},
    {"14-Pinacalma", 0.4, 1},
    {"15-Cordata", 1, 2},
    {"16-Araucaria", 1.8, 5},
    {"17-MonkeyPuzzle", 1, 2.2},
    {"18-Betula", 1.4, 2.6},
    {"19-BetulaUtilis", 1.2, 2.4},
    {"20-BlackAlder", 1.5, 3},
    {"21-Catalpa", 0.7, 1.3},
    {"22-SlashPine", 1.5, 4},
    {"23-ScotsPine", 1.2, 3},
    {"24-WhitePine", 1.4, 3},
    {"25-CrackWillow", 0.6, 1.3},
    {"26-EnglishYew", 0.7, 1.5},
    {"27-Stratica", 0.6, 1.4},
    {"28-Dyamona", 0.8, 1.5},
    {"29-Oradycia", 0.8, 2.5},
    {"30-Cordyline", 1, 2.5},
    {"31-FagusSylvatica", 0.8, 1.5},
    {"32-AcerCampestre", 0.8, 1.5},
    {"33-Fig", 0.5, 1.1},
    {"34-Fraxinus", 1.2, 2.2},
    {"35-Gyadecia", 0.3, 0.9},
    {"36-HornBeam", 1, 2},
    {"37-LarixDecidua", 2, 5},
    {"38-Liquidambar", 1.3, 2.5},
    {"39-LombardyPoplar", 3, 8},
    {"40-Meadow", 0.5, 1.1},
    {"41-MontpellierMaple", 0.8, 1.5},
    {"42-Medlar", 0.7, 1.4},
    {"43-OldOak", 0.5, 1.2},
    {"44-OldSpar", 1.2, 3},
    {"45-Pineroca", 0.6, 1.8},
    {"46-PlatanusHispanica", 0.9, 1.8},
    {"47-Acerifolia", 0.8, 1.6},
    {"48-SessileOak", 1.1, 2},
    {"49-LauriOak", 0.8, 1.6},
    {"50-Piradona", 3, 8},
    {"51-Filamentia", 1.2, 2.5},
};

// The habit of the species whose adult preset is `file`, or nothing.
const Habit* HabitOf(std::string_view file) {
  const auto found = std::find_if(std::begin(kHabits), std::end(kHabits), [&](const Habit& h) { return h.file == file; });
  return found != std::end(kHabits) ? found : nullptr;
}

// The species whose crown is held high on a bare trunk, and the least share of their card area in the top
// of their height, in all three trees: the young one holds its crown as high as the grown one.
constexpr std::string_view kHighCrowns[] = {"13-Pinasaka", "14-Pinacalma", "22-SlashPine", "35-Gyadecia"};
constexpr double kHighCrownFoliage = 0.8;

// The measures each species meets, in the order the test takes them.
constexpr const char* kMeasureNames[] = {"wood in one piece", "collapsed cards", "leaf cover", "young height",
                                         "low-polygon height", "low-polygon polygons", "habit",
                                         "leaf image at its own aspect", "nothing under the ground",
                                         "crown held high"};

std::string Describe(const TreeShape& s) {
  std::ostringstream out;
  out << "height " << s.height << " width " << s.width << " (ratio " << s.height / s.width << "), polygons "
      << s.polygons << ", loose wood " << 100.0 * s.looseWoodArea / s.woodArea << "%, cards " << s.cards
      << " collapsed " << s.collapsedCards << ", cover " << s.cardArea / s.CrownDisc() << ", image stretch "
      << s.imageStretch << ", below the foot " << s.depthBelowFoot << " cm deepest, "
      << 100.0 * s.areaBelowFoot / s.surfaceArea << "% of the area, foliage in the top "
      << 100.0 * testing::kHighCrownShare << "% of the height " << 100.0 * s.cardAreaHigh / s.cardArea << "%";
  return out.str();
}

TEST(TreePackHabits, EachNamesASpeciesOnce) {
  std::set<std::string_view> files;
  for (const Habit& h : kHabits) {
    EXPECT_TRUE(files.insert(h.file).second) << h.file;
    bool isSpecies = false;
    for (std::int32_t species = 0; species < kPackSpeciesCount; ++species) {
      isSpecies = isSpecies || FindTreePresetRow(species)->file == h.file;
    }
    EXPECT_TRUE(isSpecies) << h.file << " is no species";
  }
}

using TreePackMeasures =
    sylvanset::testing::PackDialogFixture<ID_TREE_PACK_COMMAND, ::testing::TestWithParam<std::int32_t>>;

TEST_P(TreePackMeasures, TheSpeciesMeetsEveryMeasure) {
  const std::int32_t species = GetParam();
  const TreePresetRow& row = *FindTreePresetRow(species);
  const Habit* habitGiven = HabitOf(row.file);
  ASSERT_NE(habitGiven, nullptr) << row.file << " has no habit here";
  const Habit habit = *habitGiven;
  TreeShape shapes[3];
  const std::int32_t firstButtons[3] = {PACK_PRESET_BUTTONS, PACK_YOUNG_BUTTONS, PACK_LOWPOLY_BUTTONS};
  for (int v = 0; v < 3; ++v) {
    host::BaseObject* tree = PressButton(firstButtons[v] + species);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(host::EvaluateDocument(*document_));
    ASSERT_NE(tree->GetCache(), nullptr);
    shapes[v] = testing::MeasureTree(*tree->GetCache());
    document_->RemoveObject(tree);  // one tree in memory at a time
  }
  const TreeShape& adult = shapes[0];
  const TreeShape& young = shapes[1];
  const TreeShape& low = shapes[2];
  const bool highCrown = std::find(std::begin(kHighCrowns), std::end(kHighCrowns), row.file) != std::end(kHighCrowns);
  double imageAspect = 1.0;
  for (const NarrowedLeaf& narrowed : kNarrowedLeaves) {
    if (narrowed.file == row.file) imageAspect = narrowed.stretch;
  }
  const auto all = [&](auto&& meets) { return meets(adult) && meets(young) && meets(low); };
  const bool met[] = {
      all([](const TreeShape& s) { return s.looseWoodArea <= kLooseWoodShare * s.woodArea; }),
      all([](const TreeShape& s) { return s.collapsedCards <= kCollapsedCardShare * static_cast<double>(s.cards); }),
      adult.cardArea >= kAdultCover * adult.CrownDisc() && young.cardArea >= kVariantCover * young.CrownDisc() &&
          low.cardArea >= kVariantCover * low.CrownDisc(),
      young.height >= kYoungLow * adult.height && young.height <= kYoungHigh * adult.height,
      std::abs(low.height - adult.height) <= kLowHeightTolerance * adult.height,
      low.polygons <= kLowPolygonShare * static_cast<double>(adult.polygons) && low.polygons <= kLowPolygonLimit,
      all([&](const TreeShape& s) {
        const double ratio = s.height / s.width;
        return ratio >= habit.lowest && ratio <= habit.highest;
      }),
      row.alpha.empty() || all([&](const TreeShape& s) {
        const double stretch = s.imageStretch / imageAspect;
        return stretch >= kLeastImageStretch && stretch <= 1.0 / kLeastImageStretch;
      }),
      all([](const TreeShape& s) { return s.depthBelowFoot <= kMostDepthBelowFoot; }),
      !highCrown || all([](const TreeShape& s) { return s.cardAreaHigh >= kHighCrownFoliage * s.cardArea; }),
  };
  const std::string shapesText = "\n  adult: " + Describe(adult) + "\n  young: " + Describe(young) +
                                 "\n  low:   " + Describe(low) + "\n  habit " + std::to_string(habit.lowest) + " to " +
                                 std::to_string(habit.highest);
  static_assert(std::size(met) == std::size(kMeasureNames));
  for (std::size_t m = 0; m < std::size(met); ++m) {
    EXPECT_TRUE(met[m]) << row.file << ": " << kMeasureNames[m] << shapesText;
  }
}

INSTANTIATE_TEST_SUITE_P(AllSpecies, TreePackMeasures, ::testing::Range(0, kPackSpeciesCount),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return std::string(FindTreePresetRow(info.param)->file.substr(3));
                         });

using TreePackLeafMaterials = TreePackMeasures;

// The material command dresses the tree; every leaf material of a species whose leaf has an alpha image
// is cut by that image, and the image is one the pack ships.
TEST_P(TreePackLeafMaterials, CardLeavesAreCutByTheSpeciesAlpha) {
  const std::int32_t species = GetParam();
  const TreePresetRow& row = *FindTreePresetRow(species);
  host::BaseObject* tree = PressButton(PACK_PRESET_BUTTONS + species);
  ASSERT_NE(tree, nullptr);
  document_->SetActiveObject(tree);
  ASSERT_TRUE(dialog_->SetGadgetValue(sylvanset::pack_ids::PACK_RENDER_ENGINE, sylvanset::pack_ids::PACK_ENGINE_STANDARD));
  ASSERT_TRUE(dialog_->SetGadgetValue(PACK_SEASON, kPackSeasonSummer));
  ASSERT_TRUE(dialog_->PressGadget(sylvanset::pack_ids::PACK_ADD_MATERIALS));
  std::int32_t leafMaterials = 0;
  for (const auto& material : document_->Materials()) {
    if (!material->GetName().starts_with(std::string(row.leaf) + "-")) continue;
    ++leafMaterials;
    host::BaseContainer alpha;
    const bool hasAlpha = material->GetChannelData(host::HOST_CHANNEL_ALPHA, alpha) &&
                          !alpha.GetString(host::HOST_CHANNEL_TEXTURE_FILE).empty();
    EXPECT_EQ(hasAlpha, !row.alpha.empty()) << material->GetName();
    if (!hasAlpha || row.alpha.empty()) continue;
    const std::filesystem::path image = alpha.GetString(host::HOST_CHANNEL_TEXTURE_FILE);
    EXPECT_EQ(image.stem().string(), std::string(row.alpha)) << material->GetName();
    EXPECT_TRUE(std::filesystem::exists(image)) << image;
  }
  EXPECT_GT(leafMaterials, 0) << row.file;
}

INSTANTIATE_TEST_SUITE_P(AllSpecies, TreePackLeafMaterials, ::testing::Range(0, kPackSpeciesCount),
                         [](const ::testing::TestParamInfo<std::int32_t>& info) {
                           return std::string(FindTreePresetRow(info.param)->file.substr(3));
                         });

}  // namespace
}  // namespace sylvanset1
