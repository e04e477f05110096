/*
 * Checks the two tables of flower settings as plain data, without making a flower. AllRows joins
 * the global and part rows, so a clash between the tables shows as well as one inside a table. The
 * totals are fixed numbers and must be changed along with the rows they count.
 */
#include "flower/flower_param_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "flower/flower_params.h"

namespace verdanix {
namespace {

std::vector<FlowerParam> AllRows() {
  std::vector<FlowerParam> rows(FlowerGlobalParams().begin(), FlowerGlobalParams().end());
  rows.insert(rows.end(), FlowerPartParams().begin(), FlowerPartParams().end());
  return rows;
}

TEST(FlowerParamTable, IdsAndNamesAreEachUsedOnce) {
  std::set<std::int32_t> ids;
  std::set<std::string_view> names;
  for (const FlowerParam& p : AllRows()) {
    EXPECT_TRUE(ids.insert(p.id).second) << p.id;
    EXPECT_TRUE(names.insert(p.name).second) << p.name;
  }
}

TEST(FlowerParamTable, NewObjectHoldsTheColourTheCurvesAndTheAbsentSettingsTheInitialiserLeaves) {
  int vectors = 0;
  int splines = 0;
  int absentSettings = 0;
  for (const FlowerParam& p : AllRows()) {
    const bool control = p.type == ParamType::kButton || p.type == ParamType::kBitmapButton ||
                         p.type == ParamType::kGroup;
    // Buttons and groups hold no value, so only the other rows without a written value count as
    // absent settings.
    if (!WritesValue(p.source)) {
      if (!control) ++absentSettings;
      continue;
    }
    EXPECT_FALSE(control) << p.name;
    if (p.type == ParamType::kVector) {
      ++vectors;
    } else if (p.type == ParamType::kSpline) {
      ++splines;
    }
  }
  EXPECT_EQ(vectors, 1);
  EXPECT_EQ(splines, 11);
  EXPECT_EQ(absentSettings, 13);
}

// Flower ids that are also tree ids carry their flower meaning in the flower register.
TEST(FlowerParamTable, ReusedTreeNumbersNameFlowerSettings) {
  struct Case {
    std::int32_t id;
    std::string_view name;
  };
  // The ids are written as numbers, not constants, so that a renumbered setting fails here.
  const Case cases[] = {
      {10327, "FLOWER_AXIS_MODE"},
      {10200, "FLOWER_SEPAL_UV_LENGTH"},
      {10206, "FLOWER_PETAL_UV_WIDTH"},
      {10533, "FLOWER_BRANCH_LEAF_TILT"},
      {10716, "FLOWER_IGNORE_EXISTING_MATERIALS"},
      {10672, "FLOWER_TITLE_IMAGE"},
      {802, "FLOWER_PRESET_BUTTON_GROUP"},
  };
  for (const Case& c : cases) {
    const FlowerParam* p = FindFlowerParam(c.id);
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->name, c.name);
  }
  EXPECT_EQ(FindFlowerParam(10000), nullptr);
  // The lookups above go by number and would not notice a constant that had moved away from its
  // row.
  EXPECT_EQ(FLOWER_SEPAL_UV_LENGTH, 10200);
  EXPECT_EQ(FLOWER_BRANCH_LEAF_TILT, 10533);
}

}  // namespace
}  // namespace verdanix
