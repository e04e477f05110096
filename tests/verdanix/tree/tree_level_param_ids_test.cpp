/*
 * Checks the lookup that turns a level role and a level number into a parameter id, and the
 * predicate that recognises preset buttons. One test walks the whole grid of roles and levels, one
 * pins single entries, including levels 0 and 8 just outside the range, and one scans the button
 * ids. An id of 0 means that the family has no member at that level.
 */
#include <gtest/gtest.h>

#include <set>

#include "tree/tree_params.h"

namespace verdanix {
namespace {

TEST(TreeLevelParams, EveryMemberIdIsDistinctAndFamiliesHaveFourGaps) {
  std::set<std::int32_t> ids;
  int gaps = 0;
  for (int role = 0; role < kTreeLevelRoleCount; ++role) {
    for (int level = 1; level <= kTreeParamLevelCount; ++level) {
      const std::int32_t id = TreeLevelParamId(static_cast<TreeLevelRole>(role), level);
      // Gaps are counted and left out of the set, since a second 0 would fail the insert as a
      // duplicate.
      if (id == 0) {
        ++gaps;
        continue;
      }
      EXPECT_TRUE(ids.insert(id).second) << id;
    }
  }
  EXPECT_EQ(gaps, 4);
  // 39 families of 7 levels give 273 slots, and without the 4 gaps 269 distinct ids remain.
  EXPECT_EQ(ids.size(), 39u * 7u - 4u);
}

TEST(TreeLevelParams, LookupGivesTheFamilyMemberOrNothing) {
  struct Case {
    TreeLevelRole role;
    int level;
    std::int32_t id;
  };
  const Case cases[] = {
      {TreeLevelRole::kChildCount, 1, 10037},    {TreeLevelRole::kChildCount, 7, 10157},
      {TreeLevelRole::kAngle, 3, 10040},         {TreeLevelRole::kRadiusInherit, 1, 0},
      {TreeLevelRole::kRadiusInherit, 2, 10454}, {TreeLevelRole::kChildDistribution, 7, 0},
      {TreeLevelRole::kChildTipGap, 6, 10373},   {TreeLevelRole::kChildTipGap, 7, 0},
      {TreeLevelRole::kUpAlign, 7, 0},           {TreeLevelRole::kUpAlign, 6, 10683},
      {TreeLevelRole::kWaveZ, 4, 10403},         {TreeLevelRole::kChildCount, 0, 0},
      {TreeLevelRole::kChildCount, 8, 0},        {TreeLevelRole::kLengthSiblingFalloff, 1, 10082},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TreeLevelParamId(c.role, c.level), c.id) << static_cast<int>(c.role) << " level " << c.level;
  }
}

TEST(TreeLevelParams, PresetButtonFamilyHasSeventyTwoMembersWithoutTheGap) {
  int members = 0;
  // The scan starts one id early and ends one late, so a predicate that reaches past either end
  // raises the count.
  for (std::int32_t id = TREE_PRESET_DEFAULT - 1; id <= kTreePresetButtonLast + 1; ++id) {
    members += IsTreePresetButton(id);
  }
  EXPECT_EQ(members, kTreePresetButtonCount);
  EXPECT_FALSE(IsTreePresetButton(10687));
  EXPECT_TRUE(IsTreePresetButton(10684));
  EXPECT_TRUE(IsTreePresetButton(10756));
}

}  // namespace
}  // namespace verdanix
