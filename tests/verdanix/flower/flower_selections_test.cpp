/*
 * Checks how a flower's polygons are shared out among named selection tags. Run lengths per part
 * go in, each part takes the next stretch of polygon indices, and the tags come back in an array
 * indexed by slot, with null where no tag was made. Grass is the special case: each plant's blades
 * can be divided between two tags, by mode and share.
 */
#include "flower/flower_selections.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace verdanix {
namespace {

// The names come in the object's tag order, which puts the newest tag first; expected lists
// therefore read backwards from the order of making.
std::vector<std::string> TagNames(const host::BaseObject& object) {
  std::vector<std::string> names;
  for (const auto& tag : object.Tags()) names.push_back(tag->GetName());
  return names;
}

// For slots that must have a tag, as a null entry would be dereferenced here. Tests that expect no
// tag compare the array entry itself.
const host::SelectionTag& Slot(const FlowerSelectionTags& tags, FlowerSelection slot) {
  return *tags[static_cast<int>(slot)];
}

// 4 plants of 30 blades, 10 x 1 segments: 20 polygons per blade, 600 per plant.
GrassSplit ThirtyBlades(std::int32_t mode, double share) { return {mode, share, 30, 10, 1, 4}; }

TEST(FlowerSelections, GrassSplitsByShare) {
  struct Case {
    std::int32_t mode;
    double share;
    std::int64_t first, second;
  };
  // Only mode 2 looks at the share: half of 30 blades gives 15 and 15. Modes 0 and 1 give all 30
  // to the first tag, even with a share of 0.
  const Case cases[] = {
      {2, 0.5, 15, 15}, {2, 1.0, 30, 0}, {2, 0.0, 0, 30},
      {0, 0.5, 30, 0},  {1, 0.0, 30, 0}, {2, 1.7, 30, 0},  // shares outside [0, 1] are held to it
      {2, -0.5, 0, 30},
  };
  for (const Case& c : cases) {
    const GrassShares shares = SplitGrass(ThirtyBlades(c.mode, c.share));
    EXPECT_EQ(shares.first, c.first) << c.mode << " " << c.share;
    EXPECT_EQ(shares.second, c.second) << c.mode << " " << c.share;
  }
}

TEST(FlowerSelections, EveryGrassPlantGivesItsFirstBladesToGrass1AndTheRestToGrass2) {
  auto output = host::PolygonObject::Alloc(0, 2400);
  const FlowerSelectionTags tags = MakeFlowerSelections(*output, {.grass = 2400}, ThirtyBlades(2, 0.5));
  const host::SelectionTag& grass1 = Slot(tags, FlowerSelection::kGrass1);
  const host::SelectionTag& grass2 = Slot(tags, FlowerSelection::kGrass2);
  EXPECT_EQ(grass1.SelectedCount(), 1200);
  EXPECT_EQ(grass2.SelectedCount(), 1200);
  // The split repeats inside each plant: 15 blades of 20 polygons make 300, so plant 1 has 600 to
  // 899 in grass1 and 900 to 1199 in grass2. Both ends of each stretch are tested, since the
  // totals alone would also fit one cut across the whole object.
  for (int plant = 0; plant < 4; ++plant) {
    EXPECT_TRUE(grass1.IsSelected(plant * 600));
    EXPECT_TRUE(grass1.IsSelected(plant * 600 + 299));
    EXPECT_TRUE(grass2.IsSelected(plant * 600 + 300));
    EXPECT_TRUE(grass2.IsSelected(plant * 600 + 599));
  }
  EXPECT_EQ(TagNames(*output), (std::vector<std::string>{"grass2", "grass1"}));
}

TEST(FlowerSelections, FullAndEmptySharesLeaveOneGrassTagEmpty) {
  for (double share : {1.0, 0.0}) {
    auto output = host::PolygonObject::Alloc(0, 2400);
    const FlowerSelectionTags tags = MakeFlowerSelections(*output, {.grass = 2400}, ThirtyBlades(2, share));
    // Checked before Slot reads it. In mode 2 the second tag is made even with nothing in it,
    // while the mode 0 case below expects no second tag at all.
    ASSERT_NE(tags[static_cast<int>(FlowerSelection::kGrass2)], nullptr) << "grass2 exists even when empty";
    EXPECT_EQ(Slot(tags, FlowerSelection::kGrass1).SelectedCount(), share == 1.0 ? 2400 : 0);
    EXPECT_EQ(Slot(tags, FlowerSelection::kGrass2).SelectedCount(), share == 1.0 ? 0 : 2400);
  }
  auto output = host::PolygonObject::Alloc(0, 2400);
  const FlowerSelectionTags tags = MakeFlowerSelections(*output, {.grass = 2400}, ThirtyBlades(0, 0.5));
  EXPECT_EQ(tags[static_cast<int>(FlowerSelection::kGrass2)], nullptr);
  EXPECT_EQ(Slot(tags, FlowerSelection::kGrass1).SelectedCount(), 2400);
}

TEST(FlowerSelections, PartsFollowOneAnotherAndSecondRangesJoinTheirTags) {
  auto output = host::PolygonObject::Alloc(0, 100);
  // The 35 polygons are laid out as stem 0-9, branch 10-16, branch leaf 17-21, branch stigma
  // 22-24, branch filament 25-28 and branch petal 29-34. Branch leaves go into the leaf tag and
  // branch filaments into the filament tag.
  FlowerPolygonRuns runs;
  runs.stem = 10;
  runs.branchLeaf = 5;
  runs.branch = 7;
  runs.branchStigma = 3;
  runs.branchFilament = 4;
  runs.branchPetal = 6;
  const FlowerSelectionTags tags = MakeFlowerSelections(*output, runs, ThirtyBlades(2, 0.5));
  EXPECT_EQ(tags[static_cast<int>(FlowerSelection::kGrass1)], nullptr) << "no grass: no grass tags";
  EXPECT_TRUE(Slot(tags, FlowerSelection::kStem).IsSelected(0)) << "the stems begin at polygon 0";
  EXPECT_EQ(Slot(tags, FlowerSelection::kStem).SelectedCount(), 10);
  EXPECT_EQ(Slot(tags, FlowerSelection::kBranch).Selected().front(), 10);
  EXPECT_EQ(Slot(tags, FlowerSelection::kLeaf).Selected(), (std::vector<std::int32_t>{17, 18, 19, 20, 21}));
  EXPECT_EQ(Slot(tags, FlowerSelection::kBranchStigma).Selected().front(), 22);
  EXPECT_EQ(Slot(tags, FlowerSelection::kFilament).Selected(), (std::vector<std::int32_t>{25, 26, 27, 28}));
  EXPECT_EQ(Slot(tags, FlowerSelection::kBranchPetal).Selected().front(), 29);
  // The order of tags is not the order of polygons: leaf is made before branch, although the
  // branches have the lower indices.
  EXPECT_EQ(TagNames(*output),
            (std::vector<std::string>{"branchPetal", "filament", "branchStigma", "branch", "leaf", "stem"}));
}

TEST(FlowerSelections, NoIndexReachesPastTheObjectsPolygons) {
  auto output = host::PolygonObject::Alloc(0, 12);
  FlowerPolygonRuns runs;
  // The runs add up to 20 on an object of 12 polygons. The petals would take 10 to 19 and are cut
  // off after 11.
  runs.stem = 10;
  runs.petal = 10;
  const FlowerSelectionTags tags = MakeFlowerSelections(*output, runs, ThirtyBlades(2, 0.5));
  EXPECT_EQ(Slot(tags, FlowerSelection::kPetal).Selected(), (std::vector<std::int32_t>{10, 11}));
}

}  // namespace
}  // namespace verdanix
