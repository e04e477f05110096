/*
 * Checks the parameter description the host gets for a tree: the preset buttons added to it, the
 * level groups hidden by the level count, and the answers to parameter queries. The description
 * starts from the resource registered as "oVerdanix" and is then adjusted to the tree's own
 * settings. Two tests register a small resource under that name to reach the failure and skip
 * paths, and the last one checks the full resource against the parameter tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/bitmap_button.h"
#include "host/plugin_objects.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"
#include "verdanix/shared/generator_description_probes.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

class TreeDescription : public TreeFixture {};

// The groups of levels 2 to 7 in level order, though their ids are not in sequence. A level count
// of n shows the first n - 1 of them; level 1 has no group in this list.
constexpr std::int32_t kLevelGroups[] = {12011, 12012, 10193, 10194, 10195, 10196};

// The ids 10684 to 10756 span 73 numbers, and leaving out 10687 gives 72 buttons. The gap shows at
// index 3, where 10688 follows 10686.
TEST_F(TreeDescription, SeventyTwoPresetButtonsInAscendingOrderWithoutTheGap) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  host::Description description;
  ASSERT_TRUE(host::GetObjectDescription(*tree, description));
  const std::vector<std::int32_t> buttons =
      testing::PresetButtonIds(description, TREE_PRESET_BUTTON_GROUP, "TREE_PRESET_");
  // Stops the test on a wrong count, since the checks below index into the list.
  ASSERT_EQ(buttons.size(), TreePresetRows().size());
  EXPECT_EQ(description.Find(10720)->name, "TREE_PRESET_OAK");
  EXPECT_EQ(buttons.front(), 10684);
  EXPECT_EQ(buttons[2], 10686);
  EXPECT_EQ(buttons[3], 10688);
  EXPECT_EQ(buttons.back(), 10756);
  EXPECT_TRUE(std::is_sorted(buttons.begin(), buttons.end()));
  EXPECT_EQ(description.Find(10687), nullptr);
}

// A missing level count acts like 0, and a count of 9 shows the same six groups as 7. For a count
// of 3 the groups 12011 and 12012 are visible and the other four are hidden.
TEST_F(TreeDescription, LevelGroupsBeyondTheLevelCountAreHidden) {
  struct Case {
    bool present;
    std::int32_t levelCount;
    std::vector<std::int32_t> shown;
  };
  const Case cases[] = {
      {false, 0, {}},
      {true, 0, {}},
      {true, 1, {}},
      {true, 2, {12011}},
      {true, 3, {12011, 12012}},
      {true, 7, {12011, 12012, 10193, 10194, 10195, 10196}},
      {true, 9, {12011, 12012, 10193, 10194, 10195, 10196}},
  };
  for (const Case& c : cases) {
    auto tree = NewTree();
    ASSERT_NE(tree, nullptr);
    if (c.present) {
      tree->Data().SetInt32(TREE_LEVEL_COUNT, c.levelCount);
    } else {
      tree->Data().Remove(TREE_LEVEL_COUNT);
    }
    host::Description description;
    ASSERT_TRUE(host::GetObjectDescription(*tree, description));
    for (std::int32_t group : kLevelGroups) {
      const bool shown = std::find(c.shown.begin(), c.shown.end(), group) != c.shown.end();
      EXPECT_EQ(description.IsHidden(group), !shown) << "count " << c.levelCount << " group " << group;
    }
    EXPECT_FALSE(description.IsHidden(TREE_LEVEL1_LENGTH)) << c.levelCount;
    // Every non-empty list of shown groups includes level 2, so an empty list is exactly the case
    // in which the level 2 length is hidden.
    EXPECT_EQ(description.IsHidden(TREE_LEVEL2_LENGTH), c.shown.empty()) << c.levelCount;
  }
}

TEST_F(TreeDescription, ARefusedButtonOrAMissingResourceFailsTheDescription) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  // A count of 0 would normally hide the level 2 group, which lets the test see below whether the
  // hiding step was reached.
  tree->Data().SetInt32(TREE_LEVEL_COUNT, 0);

  host::Description clashing("oVerdanix");
  const host::BaseContainer none;
  ASSERT_TRUE(clashing.AddParameter({TREE_PRESET_BUTTON_GROUP, 0, 0}, host::DescType::Group, none, 0));
  ASSERT_TRUE(clashing.AddParameter({TREE_LEVEL2_GROUP, 0, 0}, host::DescType::Group, none, 0));
  // Takes the id of one preset button in advance, so adding the button 10700 is refused after
  // those up to 10699 have gone in.
  ASSERT_TRUE(clashing.AddParameter({10700, 0, 0}, host::DescType::Float, none, 0));
  host::RegisterDescriptionResource(clashing);
  host::Description description;
  EXPECT_FALSE(host::GetObjectDescription(*tree, description));
  EXPECT_NE(description.Find(10699), nullptr);  // the buttons before the refused one stay
  EXPECT_EQ(description.Find(10701), nullptr);
  // The group is still visible because the refusal ends the work before any level group is hidden.
  EXPECT_FALSE(description.IsHidden(TREE_LEVEL2_GROUP));

  // With no resource registered there is nothing to start the description from, so the call must
  // report failure.
  host::ResetDescriptionResources();
  host::Description empty;
  EXPECT_FALSE(host::GetObjectDescription(*tree, empty));
}

// The resource holds the button group and none of the level groups, yet the description must
// succeed. Its 73 entries are that one group and the 72 buttons.
TEST_F(TreeDescription, ALevelGroupMissingFromTheResourceIsSkipped) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  host::Description sparse("oVerdanix");
  ASSERT_TRUE(sparse.AddParameter({TREE_PRESET_BUTTON_GROUP, 0, 0}, host::DescType::Group, {}, 0));
  host::RegisterDescriptionResource(sparse);
  host::Description description;
  EXPECT_TRUE(host::GetObjectDescription(*tree, description));
  EXPECT_EQ(description.Entries().size(), 73u);
}

TEST_F(TreeDescription, WindRenderOnlyIsEnabledOnlyWhileTheWindIsAnimated) {
  testing::ExpectRenderOnlyEditableWhileAnimated(ID_TREE_OBJECT, TREE_WIND_ANIMATE, TREE_WIND_RENDER_ONLY,
                                                 TREE_WIND_STRENGTH);
}

// The loop checks that each answered id is an expected one, and the count that none is lacking: 72
// preset buttons and the title image make 73.
TEST_F(TreeDescription, OnlyTheSeventyThreeBitmapButtonsAreAnsweredWithButtonData) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  const std::vector<std::int32_t> answered = testing::BitmapButtonAnswers(*tree);
  for (std::int32_t id : answered) {
    EXPECT_TRUE(id == TREE_TITLE_IMAGE || (id >= 10684 && id <= 10756 && id != 10687)) << id;
  }
  EXPECT_EQ(answered.size(), 73u);

  // An ordinary setting must still be answered with its stored value and not be taken over by the
  // button handling.
  host::ParamValue seed;
  ASSERT_TRUE(host::GetObjectParameter(*tree, {TREE_SEED, 0, 0}, seed));
  EXPECT_EQ(seed.GetInt32(), 5230);
}

// Compares the resource with both parameter tables, passing the same test for marked rows that the
// defaults tests use. A parameter added to a table therefore needs its declaration in the resource
// too.
TEST_F(TreeDescription, TheResourceDeclaresEveryParameterWithItsType) {
  const host::Description* resource = host::FindDescriptionResource("oVerdanix");
  ASSERT_NE(resource, nullptr);
  testing::ExpectResourceDeclaresEveryRow(*resource, {TreeGlobalParams(), TreeLevelParams()},
                                          [](const TreeParam& p) { return WritesValue(p.source); });
  EXPECT_EQ(resource->Find(TREE_NOISE_TYPE)->cycleEntries.size(), 17u);
  for (std::int32_t group : kLevelGroups) EXPECT_EQ(resource->Find(group)->type, host::DescType::Group);
  // Looks at the parent as well, because a parameter declared under the wrong group would be shown
  // and hidden with the wrong level.
  EXPECT_EQ(resource->Find(TREE_LEVEL5_ANGLE)->parent, TREE_LEVEL5_GROUP);
}

}  // namespace
}  // namespace verdanix
