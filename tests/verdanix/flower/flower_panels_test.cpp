#include "flower/flower_panels.h"

#include <gtest/gtest.h>

#include <set>

#include "flower/flower_param_table.h"
#include "flower/flower_params.h"

namespace verdanix {
namespace {

// A setting's panel follows from its row alone: a whole-object panel that names it, else its part word,
// the longest of the nested ones. The made-up names stand for settings yet to be added.
TEST(FlowerPanels, ASettingStandsInThePanelThatNamesItElseInItsPartWords) {
  struct Case {
    std::int32_t id;
    std::string_view name;
    std::int32_t group;
  };
  const Case cases[] = {
      {FLOWER_SEED, "FLOWER_SEED", FLOWER_PLANTS_GROUP},
      {FLOWER_GRASS1_SHARE, "FLOWER_GRASS1_SHARE", FLOWER_PLANTS_GROUP},
      {FLOWER_STEM_PLANT_COUNT, "FLOWER_STEM_PLANT_COUNT", FLOWER_PLANTS_GROUP},
      {FLOWER_BLADES_PER_STEM, "FLOWER_BLADES_PER_STEM", FLOWER_PLANTS_GROUP},
      {FLOWER_BAKE_WIND, "FLOWER_BAKE_WIND", FLOWER_WIND_GROUP},
      {FLOWER_BRANCH_LENGTH_VARIATION, "FLOWER_BRANCH_LENGTH_VARIATION", FLOWER_BRANCH_GROUP},
      {FLOWER_SUBBRANCH_TILT, "FLOWER_SUBBRANCH_TILT", FLOWER_SUBBRANCH_GROUP},
      {FLOWER_BRANCH_LEAF_TILT, "FLOWER_BRANCH_LEAF_TILT", FLOWER_BRANCH_LEAF_GROUP},
      {FLOWER_BRANCH_PETAL_OFFSET, "FLOWER_BRANCH_PETAL_OFFSET", FLOWER_BRANCH_PETAL_GROUP},
      {FLOWER_TITLE_IMAGE, "FLOWER_TITLE_IMAGE", 0},
      {20000, "FLOWER_BRANCH_LEAF_TWIST", FLOWER_BRANCH_LEAF_GROUP},
      {20001, "FLOWER_GRASS1_TWIST", FLOWER_GRASS1_GROUP},
      {20002, "FLOWER_BRANCHES_SHOWN", 0},
      {20003, "TREE_BRANCH_TWIST", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FlowerPanelGroupOf(c.id, c.name), c.group) << c.name;
}

TEST(FlowerPanels, WholeObjectPanelsNameEachSettingOnceAndOnlyRowsOfTheTables) {
  std::set<std::int32_t> named;
  for (const FlowerObjectPanel& panel : FlowerObjectPanels()) {
    const FlowerParam* group = FindFlowerParam(panel.group);
    ASSERT_NE(group, nullptr) << panel.group;
    EXPECT_EQ(group->type, ParamType::kGroup) << group->name;
    for (std::int32_t id : panel.settings) {
      EXPECT_TRUE(named.insert(id).second) << id;
      EXPECT_NE(FindFlowerParam(id), nullptr) << id;
    }
  }
  for (const FlowerPartPanel& panel : FlowerPartPanels()) {
    const FlowerParam* group = FindFlowerParam(panel.group);
    ASSERT_NE(group, nullptr) << panel.group;
    EXPECT_EQ(group->name, "FLOWER_" + std::string(panel.partWord) + "_GROUP");
  }
}

// Every row but the groups and the title image stands in a panel, so the resource shows it.
TEST(FlowerPanels, EverySettingAndButtonHasAPanel) {
  for (std::span<const FlowerParam> table : {FlowerGlobalParams(), FlowerPartParams()}) {
    for (const FlowerParam& row : table) {
      if (row.type == ParamType::kGroup || row.id == FLOWER_TITLE_IMAGE) continue;
      EXPECT_NE(FlowerPanelGroupOf(row.id, row.name), 0) << row.name;
    }
  }
}

}  // namespace
}  // namespace verdanix
