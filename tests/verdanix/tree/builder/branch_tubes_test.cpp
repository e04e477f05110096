// Branch tubes: the sibling and inherited radius factors, and the tubes swept around every branch.
#include "tree/builder/branch_tubes.h"

#include <gtest/gtest.h>

#include <vector>

#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;

TEST_F(BuilderTest, SiblingRadiusFactorThinsLaterSiblings) {
  struct Case {
    std::int32_t branch;
    std::int32_t siblings;
    double falloff;
    double factor;
  };
  // The factor is 1 - falloff * branch / siblings: branch 3 of 4 at 0.4 gives 1 - 0.3 = 0.7. The
  // branch index wraps at the sibling count, so branch 4 of 4 counts as branch 0 and gives 1.0. A
  // sibling count of zero is accepted too.
  const Case cases[] = {{0, 4, 0.4, 1.0}, {1, 4, 0.4, 0.9}, {3, 4, 0.4, 0.7}, {4, 4, 0.4, 1.0},
                        {5, 1, 0.9, 1.0}, {2, 4, 0.0, 1.0}, {0, 0, 0.5, 0.5}};
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(SiblingRadiusFactor(c.branch, c.siblings, c.falloff), c.factor)
        << c.branch << " of " << c.siblings;
  }
}

GrownLevel LevelOf(std::int32_t index, std::int32_t branches, std::int32_t siblings, double inherit) {
  GrownLevel level;
  level.levelIndex = index;
  level.branchCount = branches;
  level.siblingCount = siblings;
  level.params.radiusInherit = inherit;
  return level;
}

TEST_F(BuilderTest, RadiusFactorsCarryOverByIndex) {
  // The leftover 0.3 must not influence the first level, which starts from full radius.
  host::FloatArray factors{0.3};
  UpdateBranchRadiusFactors(LevelOf(0, 2, 2, 0.0), factors);
  ASSERT_EQ(factors.Count(), 2);
  EXPECT_DOUBLE_EQ(factors[0], 1.0);
  EXPECT_DOUBLE_EQ(factors[1], 1.0);

  factors[1] = 0.5;
  UpdateBranchRadiusFactors(LevelOf(1, 3, 3, 0.5), factors);
  ASSERT_EQ(factors.Count(), 3);
  // Inheriting by half, branch 0 keeps 1.0 and branch 1 lands midway between 1.0 and the previous
  // 0.5. The previous level had no branch 2, and the expected 0.5 is what a previous factor of 0
  // would give.
  const double expected[] = {1.0, 0.75, 0.5};
  for (int b = 0; b < 3; ++b) EXPECT_DOUBLE_EQ(factors[b], expected[b]) << b;

  // A level without branches empties the array instead of leaving the old factors in it.
  UpdateBranchRadiusFactors(LevelOf(2, 0, 0, 0.5), factors);
  EXPECT_TRUE(factors.Empty());
}

TEST_F(BuilderTest, EveryBranchGetsATubeOfPPlusOneRings) {
  GrownLevel level = LevelOf(0, 2, 2, 0.0);
  level.pointsPerBranch = 4;
  level.params.radius = 2.0;
  level.branchPoints.Resize(8);
  // Integer division picks the branch and the remainder the point: points 0 to 3 climb from y 0 to
  // 15 at x 0, points 4 to 7 do the same at x 10.
  for (std::int64_t i = 0; i < 8; ++i) level.branchPoints[i] = {10.0 * (i / 4), 5.0 * (i % 4), 0.0};
  BuildStart start;
  start.grownLevels = 1;
  start.branchPointCount = 4;
  start.branchSides = 5;
  start.buildBranches = true;
  start.levelCurve = {1.0};
  // The level is moved in, since an initializer list would copy it; the local level must not be
  // used after this.
  const std::vector<GrownLevel> levels = [&] {
    std::vector<GrownLevel> v;
    v.push_back(std::move(level));
    return v;
  }();
  std::vector<std::vector<host::Vector>> tubes;
  // The callback receives only a view of the rings, so it copies the points before returning.
  SweepBranchTubes(levels, start, {0.0, 1.0, false}, 1.0, [&tubes](std::span<const host::Vector> rings) {
    tubes.emplace_back(rings.begin(), rings.end());
  });
  EXPECT_EQ(BranchTubeCount(levels, start), 2);
  ASSERT_EQ(tubes.size(), 2u);
  // Four points per branch give five rings of five sides, 25 points; the loop below relies on that
  // size for its indices up to 24.
  for (const std::vector<host::Vector>& tube : tubes) ASSERT_EQ(tube.size(), 5u * 5u);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_NEAR(host::Length(tubes[0][k] - host::Vector{}), 2.0, 1e-9);
    // Entries 20 to 24 are the fifth ring, which collapses onto the branch's last point and closes
    // the tip.
    EXPECT_EQ(tubes[0][20 + k], (host::Vector{0.0, 15.0, 0.0}));
    EXPECT_NEAR(host::Length(tubes[1][k] - host::Vector{10.0, 0.0, 0.0}), 2.0, 1e-9);
    EXPECT_EQ(tubes[1][20 + k], (host::Vector{10.0, 15.0, 0.0}));
  }
  // The levels still hold two branches, but the switch alone brings the count to zero.
  start.buildBranches = false;
  EXPECT_EQ(BranchTubeCount(levels, start), 0);
}

}  // namespace
}  // namespace verdanix
