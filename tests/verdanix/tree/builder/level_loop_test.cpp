/*
 * Grows small trees through StartBuild, BuildTrunkSkeleton and GrowBranchLevels and checks the
 * resulting branch levels, along with the helpers that place children, adjust level parameters and
 * work out the wind. Each test starts from a plain settings object, changes the few values it is
 * about and compares the levels with hand-worked numbers, with the trunk's attach points or with a
 * second tree. Most checks rely on every level holding two versions of its points: a rest version
 * without wind and an animated one. The later tests push counts, segments, periods and scales out
 * of range, where growth has to stop or stay finite.
 */
#include "portable_math/portable_math.h"
#include "tree/builder/level_loop.h"

#include <gtest/gtest.h>

#include "shared/builder_operations.h"
#include "tree/builder/branch_wind.h"
#include "tree/builder/level_parameters.h"
#include "tree/builder/next_level.h"
#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;
using testing::ExpectIndexCases;
using testing::Finite;
using testing::IndexCase;
using testing::PlainLevel;
using testing::PlainTree;

// Keeps the results of all three build steps together, because the tests compare the branches with
// the attach points that the trunk step produced.
struct Grown {
  BuildStart start;
  TrunkSkeleton trunk;
  GrownBranches branches;
};

// Runs the build in its required order: the trunk needs the start values, and the branch levels
// need both. Leaving out `wind` gives a default wind state, so a test only passes one when it
// animates.
Grown Grow(const BuilderSettings& s, const WindState& wind = {}) {
  Grown g{StartBuild(s, wind), {}, {}};
  g.trunk = BuildTrunkSkeleton(s, g.start);
  g.branches = GrowBranchLevels(s, g.start, g.trunk);
  return g;
}

// A noise-free tree with every branch angle, wave and gravity at zero.
BuilderSettings StraightTree() {
  // With no angle and no rotation step a child keeps its parent's direction, so the tests that use
  // this tree can work out each expected point from an attach point and one axis.
  BuilderSettings s = PlainTree();
  for (LevelSettings& l : s.levels) {
    l.angle = 0.0;
    l.rotationStep = 0.0;
  }
  return s;
}

TEST_F(BuilderTest, ChildPointIndices) {
  // The fields are points per branch, child count, start fraction, tip gap, exponent and the
  // expected indices. In the third row the children sit at t = 0, 1/3, 2/3 and 1, so t x 11 gives
  // 0, 3.67, 7.33 and 11, which truncate to 0, 3 and 7 and cap at 10. With a gap of 3 the cap
  // becomes 11 - 1 - 3 = 7.
  const IndexCase cases[] = {
      {11, 1, 0.5, 0, 1.0, {8}},            // trunc(5.5 + 0.5 * 0.5 * 11)
      {11, 1, 0.5, 0, 2.0, {6}},            // trunc(5.5 + 0.25 * 0.5 * 11)
      {11, 4, 0.0, 0, 1.0, {0, 3, 7, 10}},  // trunc(t_k * P), the last capped at P - 1
      {11, 3, 0.0, 3, 1.0, {0, 5, 7}},      // the gap keeps children off the last three points
      {11, 3, 0.5, 40, 1.0, {1, 1, 1}},     // a gap above P - 2 acts as P - 2
      {11, 3, 0.5, -4, 1.0, {5, 8, 10}},    // a negative gap acts as 0
      {11, 3, 0.5, 0, -1.0, {10, 10, 10}},  // a negative exponent acts as 0
      {11, 0, 0.5, 0, 1.0, {}},
      {2, 2, 0.999, 0, 1.0, {1, 1}},
  };
  ExpectIndexCases(&ChildPointIndices, cases);
}

TEST_F(BuilderTest, BranchCountsMultiplyLevelByLevel) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 4;
  s.levels[0].childCount = 3;
  s.levels[1].childCount = 2;
  s.levels[2].childCount = 4;
  const Grown g = Grow(s);
  // The trunk's 5 children make the first level, then each level multiplies by the child count of
  // the one before: 5 x 3 = 15, 15 x 2 = 30, 30 x 4 = 120. The fourth level's own child count
  // plays no part, as nothing grows on it.
  const std::int32_t expected[] = {5, 15, 30, 120};
  ASSERT_EQ(g.branches.levels.size(), 4u);
  ASSERT_EQ(g.branches.levelBranchCounts.Count(), 4);
  std::int64_t points = 0;
  for (std::size_t k = 0; k < 4; ++k) {
    const GrownLevel& level = g.branches.levels[k];
    EXPECT_EQ(level.branchCount, expected[k]) << k;
    EXPECT_EQ(g.branches.levelBranchCounts[static_cast<std::int64_t>(k)], expected[k]) << k;
    EXPECT_EQ(level.branchPoints.Count(), std::int64_t{expected[k]} * 11) << k;
    EXPECT_EQ(level.restBranchPoints.Count(), std::int64_t{expected[k]} * 11) << k;
    EXPECT_EQ(level.branchFrames.Count(), expected[k]) << k;
    // A level's sibling count belongs to its parents: the first level takes it from the trunk's 5
    // children, each later one from the child count of the level before.
    EXPECT_EQ(level.siblingCount, k == 0 ? 5 : s.levels[k - 1].childCount) << k;
    points += level.branchPoints.Count();
  }
  // The combined list holds the animated points of every level: 170 branches of 11 points, 1870 in
  // all.
  EXPECT_EQ(g.branches.allBranchPoints.Count(), points);
  EXPECT_EQ(g.branches.branchGrowthList.Count(), 5 + 15 + 30 + 120);
  EXPECT_FALSE(g.branches.reachedCeiling);
}

TEST_F(BuilderTest, TwelveLevelsGrowNineAndTheLaterOnesKeepTheSeventhsValues) {
  BuilderSettings s = PlainTree();
  // Twelve levels are asked for and nine come back, so the level count is capped rather than
  // refused. One child everywhere keeps each level at a single branch, well away from the branch
  // ceiling.
  s.detail.levelCount = 12;
  s.trunk.childCount = 1;
  for (LevelSettings& l : s.levels) l.childCount = 1;
  s.levels[6].gravity = 0.5;
  const Grown g = Grow(s);
  ASSERT_EQ(g.branches.levels.size(), 9u);
  // Levels past the seventh have no settings of their own; they start from the seventh's values as
  // already adjusted, not from the raw settings. That is why gravity compounds below while the
  // other values stay equal.
  const LevelSettings& seventh = g.branches.levels[6].params;
  for (std::size_t k = 7; k < 9; ++k) {
    const LevelSettings& later = g.branches.levels[k].params;
    EXPECT_EQ(later.length, seventh.length) << k;
    EXPECT_EQ(later.angle, seventh.angle) << k;
    EXPECT_EQ(later.childCount, seventh.childCount) << k;
    EXPECT_EQ(later.noiseScale, seventh.noiseScale) << k;
    EXPECT_EQ(later.bend, seventh.bend) << k;
    EXPECT_EQ(g.branches.levels[k].branchCount, 1) << k;
  }
  // With all weights 0 the carried gravity is G = GRAVITY x wind strength x 100: the eighth level starts
  // from the seventh's 0.5 x 100 and the ninth from that times 100 again.
  EXPECT_EQ(g.branches.levels[6].params.gravity, 0.5);
  EXPECT_DOUBLE_EQ(g.branches.levels[7].params.gravity, 0.5 * 100.0);
  EXPECT_DOUBLE_EQ(g.branches.levels[8].params.gravity, 0.5 * 100.0 * 100.0);
}

TEST_F(BuilderTest, OffsetsApplyAgainBeyondTheSeventhLevel) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 9;
  s.trunk.childCount = 1;
  for (LevelSettings& l : s.levels) l.childCount = 1;
  // The offset is added to a value that already contains it: 100 + 5 = 105 on the seventh level,
  // then 110 and 115. The wind strength of 0.5 halves in the same way, taking the bend from 8 to
  // 4, 2 and 1, and the angle from 20 on the seventh level to 10 on the eighth.
  s.allLevels.lengthOffset = 5.0;
  s.allLevels.extraChildCount = 0;
  s.wind.strength = 0.5;  // the angle and the bend are scaled again on every later level
  s.levels[6].bend = 8.0;
  const Grown g = Grow(s);
  ASSERT_EQ(g.branches.levels.size(), 9u);
  EXPECT_EQ(g.branches.levels[6].params.length, 105.0);
  EXPECT_EQ(g.branches.levels[7].params.length, 110.0);
  EXPECT_EQ(g.branches.levels[8].params.length, 115.0);
  EXPECT_EQ(g.branches.levels[6].params.angle, 20.0);
  EXPECT_EQ(g.branches.levels[7].params.angle, 10.0);
  EXPECT_EQ(g.branches.levels[6].params.bend, 4.0);
  EXPECT_EQ(g.branches.levels[8].params.bend, 1.0);
}

TEST_F(BuilderTest, AdjustmentsClampTheLevelParameters) {
  BuilderSettings s = PlainTree();
  // Every value set here lies outside its range or is changed by an all-levels setting, so one
  // call covers all the bounds. Length, wave length and falloff exponent stop at 0.01 rather than
  // 0, while radius, taper and angle may reach 0.
  LevelSettings l = PlainLevel();
  l.length = -50.0;
  l.childStart = 1.5;
  l.droop = 3.0;
  l.taper = -1.0;
  l.radius = -2.0;
  l.angle = -10.0;
  l.angleFalloffExponent = 0.0;
  l.childTipGap = -3;
  l.waveLength = -1.0;
  l.childCount = 2;
  s.allLevels.extraChildCount = 3;
  s.allLevels.childFollowCurve = 1.0;
  s.noise.scaleFactor = 2.0;
  l.noiseScale = 30.0;
  AdjustLevel(s, 1.0, 11, l);
  EXPECT_EQ(l.length, 0.01);
  // A start just below 1 still truncates to a valid point: 0.999 x 11 = 10.99 gives 10, the last
  // of 11.
  EXPECT_EQ(l.childStart, 0.999);
  EXPECT_EQ(l.droop, 1.0);
  EXPECT_EQ(l.taper, 0.0);
  EXPECT_EQ(l.radius, 0.0);
  EXPECT_EQ(l.angle, 0.0);
  EXPECT_EQ(l.angleFalloffExponent, 0.01);
  EXPECT_EQ(l.childTipGap, 0);
  EXPECT_EQ(l.waveLength, 0.01);
  EXPECT_EQ(l.childCount, 5);
  EXPECT_TRUE(l.childFollowCurve);
  EXPECT_EQ(l.noiseScale, 60.0);
  l.childTipGap = 50;
  AdjustLevel(s, 1.0, 11, l);
  // The gap is held to two less than the point count, 11 - 2 = 9, so children still have points 0
  // and 1 to sit on.
  EXPECT_EQ(l.childTipGap, 9);
}

TEST_F(BuilderTest, EffectiveWindStrengthFollowsTheBakeAndTheBakedTrack) {
  WindSettings w;
  w.strength = 2.0;
  w.bakedStrength = 3.0;
  // The second value of the state is the strength returned while baking. The three sources hold 2,
  // 3 and 4, so each result shows which one was read. Baking is switched on over the baked track
  // and takes precedence over it.
  const WindState state{0.0, 4.0, 0.0};
  EXPECT_EQ(EffectiveWindStrength(w, state), 2.0);
  w.useBakedWind = true;
  EXPECT_EQ(EffectiveWindStrength(w, state), 3.0);
  w.baking = true;
  EXPECT_EQ(EffectiveWindStrength(w, state), 4.0);
}

TEST_F(BuilderTest, BranchFactorsForSingleBranchesAndSingleChildren) {
  BuilderSettings s = PlainTree();
  const BuildStart start = StartBuild(s, {});
  LevelSettings l = PlainLevel();
  l.angleFalloffExponent = 2.0;
  // A lone branch or child would make i / (count - 1) a 0 / 0, so its factors need fixed results:
  // order 0, as for the last of many branches, and sibling 1 with no angle falloff, as for a first
  // child.
  const BranchFactorArray one = ComputeBranchFactors(l, 1, 1, start.treeNoise, start.noiseType, 2.0);
  ASSERT_EQ(one.Count(), 1);
  EXPECT_EQ(one[0].order, 0.0);
  EXPECT_EQ(one[0].sibling, 1.0);
  EXPECT_EQ(one[0].angleFalloff, 0.0);
  const BranchFactorArray six = ComputeBranchFactors(l, 6, 3, start.treeNoise, start.noiseType, 2.0);
  ASSERT_EQ(six.Count(), 6);
  for (std::int32_t i = 0; i < 6; ++i) {
    // Six branches in groups of three give sibling places 0, 0.5 and 1, twice. Branch 4 has place
    // 0.5, so its sibling factor is 0.5, its angle falloff 0.5 squared = 0.25 and its order sqrt(1
    // - 4/5), about 0.447. The expected values are formed in single precision and then widened,
    // because the comparisons are exact.
    const float s3 = static_cast<float>(i % 3) / 2.0f;
    EXPECT_EQ(six[i].order, static_cast<double>(std::sqrt(1.0f - static_cast<float>(i) / 5.0f))) << i;
    EXPECT_EQ(six[i].sibling, static_cast<double>(1.0f - s3)) << i;
    EXPECT_EQ(six[i].angleFalloff, static_cast<double>(portable::Pow(s3, 2.0f))) << i;
    EXPECT_GE(six[i].noise, 0.0);
    EXPECT_LE(six[i].noise, 1.0);
    EXPECT_EQ(six[i].weightedNoise, static_cast<double>(static_cast<float>(six[i].noise) - 0.5f)) << i;
  }
  // Zero siblings would leave nothing to take the remainder by, so the result is an empty array
  // even though three branches were asked for.
  EXPECT_TRUE(ComputeBranchFactors(l, 3, 0, start.treeNoise, start.noiseType, 2.0).Empty());
}

TEST_F(BuilderTest, EqualRandomScalesDrawEqualBranchNoise) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 2;
  const Grown g = Grow(s);
  ASSERT_EQ(g.branches.levels.size(), 2u);
  // Branch i draws the same noise on both levels, so the draw does not depend on the level. The
  // loop ends at 5, the size of the first level.
  for (std::int64_t i = 0; i < 5; ++i)
    EXPECT_EQ(g.branches.levels[0].factors[i].noise, g.branches.levels[1].factors[i].noise);
}

TEST_F(BuilderTest, StraightBranchesContinueTheirParentAxis) {
  BuilderSettings s = StraightTree();
  s.detail.levelCount = 2;
  const Grown g = Grow(s);
  const GrownLevel& level = g.branches.levels[0];
  const std::int32_t p = level.pointsPerBranch;
  // A branch of p points has p - 1 segments: a length of 100 over 11 points puts point j at j x 10
  // along the frame's y axis. The rest version is checked because the animated one also passes
  // through a segment limit.
  const double step = level.params.length / (p - 1);
  for (std::int32_t i = 0; i < level.branchCount; ++i) {
    const host::Matrix& frame = level.restBranchFrames[i];
    for (std::int32_t j = 0; j < p; ++j) {
      const host::Vector expected = g.trunk.restTrunkChildPositions[i] + frame.yAxis * (j * step);
      const host::Vector got = level.restBranchPoints[std::int64_t{i} * p + j];
      EXPECT_NEAR(got.x, expected.x, 1e-9) << i << " " << j;
      EXPECT_NEAR(got.y, expected.y, 1e-9) << i << " " << j;
      EXPECT_NEAR(got.z, expected.z, 1e-9) << i << " " << j;
    }
    // The trunk's children stand upright: their frames follow +Y.
    EXPECT_NEAR(frame.yAxis.y, 1.0, 1e-12);
  }
}

TEST_F(BuilderTest, EveryBranchStartsOnItsAttachPoint) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 3;
  // Noise, waves and branch wind are all switched on here, since each of them displaces points.
  // Point 0 of a branch must stay put in both versions, or the branch would come away from its
  // parent.
  s.levels[0].noiseAmount = 50.0;
  s.levels[0].noiseScale = 40.0;
  s.levels[1].waveX = 3.0;
  s.noise.amountScale = 1.0;
  s.wind.animate = true;
  s.wind.branchAmount = 1.0;
  s.wind.branchPush = 1.0;
  s.wind.branchExponent = 1.5;
  s.wind.branchWaveAmount = 1.0;
  s.wind.branchWaveFrequency = 2.0;
  s.clock.current = {5.0, 1.0};
  const Grown g = Grow(s, {0.0, 1.0, 2.0});
  const GrownLevel& first = g.branches.levels[0];
  for (std::int32_t i = 0; i < first.branchCount; ++i) {
    const host::Vector start = first.branchPoints[std::int64_t{i} * first.pointsPerBranch];
    EXPECT_NEAR(host::Length(start - g.trunk.trunkChildPositions[i]), 0.0, 1e-9) << i;
    const host::Vector rest = first.restBranchPoints[std::int64_t{i} * first.pointsPerBranch];
    EXPECT_NEAR(host::Length(rest - g.trunk.restTrunkChildPositions[i]), 0.0, 1e-9) << i;
  }
}

TEST_F(BuilderTest, WindStrengthZeroRemovesBendAndGravity) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 2;
  // The reference tree needs wind strength 0 as well, because the strength also scales the branch
  // angle. Against a tree of strength 1 the points would differ even without any bend or gravity.
  // The lambda changes its own copy, so `s` stays as it was.
  const Grown plain = [&] {
    BuilderSettings t = s;
    t.wind.strength = 0.0;
    return Grow(t);
  }();
  s.wind.strength = 0.0;
  for (LevelSettings& l : s.levels) {
    l.bend = 30.0;
    l.gravity = 2.0;
  }
  const Grown g = Grow(s);
  for (std::size_t k = 0; k < 2; ++k) {
    const GrownLevel& a = g.branches.levels[k];
    const GrownLevel& b = plain.branches.levels[k];
    ASSERT_EQ(a.restBranchPoints.Count(), b.restBranchPoints.Count());
    for (std::int64_t i = 0; i < a.restBranchPoints.Count(); ++i) {
      EXPECT_EQ(a.restBranchPoints[i], b.restBranchPoints[i]) << k << " " << i;
    }
  }
}

TEST_F(BuilderTest, GravityPullsTheTipsDown) {
  BuilderSettings s = StraightTree();
  s.detail.levelCount = 1;
  const Grown straight = Grow(s);
  s.levels[0].gravity = 0.2;
  const Grown pulled = Grow(s);
  const GrownLevel& a = pulled.branches.levels[0];
  const GrownLevel& b = straight.branches.levels[0];
  const std::int32_t p = a.pointsPerBranch;
  for (std::int32_t i = 0; i < a.branchCount; ++i) {
    // G = 0.2 x wind strength 1 x 100, and with a gravity falloff of 0 the pull fades linearly to nothing
    // at the level's last branch.
    const std::int64_t tip = std::int64_t{i} * p + p - 1;
    // With five branches the falloff is 1, 0.75, 0.5, 0.25 and 0, so the tips drop by 20, 15, 10,
    // 5 and 0. The division is done in single precision before widening.
    const double falloff = 1.0 - static_cast<double>(static_cast<float>(i) / 4.0f);
    EXPECT_NEAR(b.restBranchPoints[tip].y - a.restBranchPoints[tip].y, 20.0 * falloff, 1e-9) << i;
    // The pull is straight down and starts from nothing at the base, so the tip's x and the whole
    // first point must match exactly, not just closely.
    EXPECT_EQ(a.restBranchPoints[tip].x, b.restBranchPoints[tip].x) << i;
    EXPECT_EQ(a.restBranchPoints[std::int64_t{i} * p], b.restBranchPoints[std::int64_t{i} * p]) << i;
  }
}

TEST_F(BuilderTest, AnimatedSegmentsNeverExceedTheirNominalLength) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 2;
  // At 1.5 the pull is 1.5 x 1 x 100 = 150 on the first branch's tip, enough to stretch segments
  // past their nominal length. Only the animated version is cut back to that length, and the rest
  // version is expected to show the stretch.
  for (LevelSettings& l : s.levels) l.gravity = 1.5;
  const Grown g = Grow(s);
  bool restStretched = false;
  for (const GrownLevel& level : g.branches.levels) {
    const std::int32_t p = level.pointsPerBranch;
    const double nominal = level.params.length / (p - 1);
    for (std::int32_t i = 0; i < level.branchCount; ++i) {
      for (std::int32_t j = 1; j < p; ++j) {
        const std::int64_t b = std::int64_t{i} * p + j;
        EXPECT_LE(host::Length(level.branchPoints[b] - level.branchPoints[b - 1]), nominal + 1e-9);
        // The margin is a thousand times wider than the one for the animated version, so that
        // rounding alone does not count as a stretch.
        if (host::Length(level.restBranchPoints[b] - level.restBranchPoints[b - 1]) > nominal + 1e-6) {
          restStretched = true;
        }
      }
    }
  }
  EXPECT_TRUE(restStretched) << "strong gravity should stretch the rest version";
}

TEST_F(BuilderTest, NoisyWindyTreeIsFiniteAndRepeatsForOneSeed) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 4;
  s.noise.amountScale = 1.0;
  for (LevelSettings& l : s.levels) {
    l.noiseAmount = 80.0;
    l.noiseScale = 50.0;
    l.gravity = 0.3;
    l.gravityRandom = 1.0;
    l.lengthRandom = 0.5;
    l.angleRandom = 1.0;
    l.rotationRandom = 20.0;
    l.bend = 15.0;
    l.bendTwist = 10.0;
    l.waveX = 2.0;
    l.waveZ = 1.0;
    l.droop = 0.3;
    l.childFollowCurve = true;
    l.upAlign = 82.98;
  }
  s.wind.animate = true;
  s.wind.noiseMode = 1;
  s.wind.noiseRepeat = true;
  s.wind.branchShuffle = true;
  s.wind.branchAmount = 1.0;
  s.wind.branchPush = 1.0;
  s.wind.branchExponent = 1.5;
  s.wind.branchWaveAmount = 1.0;
  s.wind.gust = 0.7;
  s.clock.current = {12.0, 1.0};
  const Grown a = Grow(s, {0.0, 1.0, 4.0});
  const Grown b = Grow(s, {0.0, 1.0, 4.0});
  ASSERT_EQ(a.branches.allBranchPoints.Count(), b.branches.allBranchPoints.Count());
  // An empty point list would let the loop below pass without checking anything, and would make
  // the last-point index of the seed comparison negative.
  ASSERT_GT(a.branches.allBranchPoints.Count(), 0);
  for (std::int64_t i = 0; i < a.branches.allBranchPoints.Count(); ++i) {
    ASSERT_TRUE(Finite(a.branches.allBranchPoints[i])) << i;
    EXPECT_EQ(a.branches.allBranchPoints[i], b.branches.allBranchPoints[i]) << i;
  }
  for (const GrownLevel& level : a.branches.levels) {
    for (const host::Vector& p : level.restBranchPoints) ASSERT_TRUE(Finite(p));
  }
  // Equal trees for equal seeds would also come from ignoring the seed, so a different seed has to
  // move at least the last point.
  s.noise.seed = 99;
  const Grown c = Grow(s, {0.0, 1.0, 4.0});
  EXPECT_NE(c.branches.allBranchPoints[c.branches.allBranchPoints.Count() - 1],
            a.branches.allBranchPoints[a.branches.allBranchPoints.Count() - 1]);
}

TEST_F(BuilderTest, WithoutWindTheVersionsDifferOnlyByTheSegmentLimit) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 2;
  const Grown g = Grow(s);
  // The trunk's segment limit is formed in single precision, so the animated trunk and the branches on
  // it sit a few millionths lower than the rest version.
  for (const GrownLevel& level : g.branches.levels) {
    for (std::int64_t i = 0; i < level.branchPoints.Count(); ++i) {
      EXPECT_NEAR(host::Length(level.branchPoints[i] - level.restBranchPoints[i]), 0.0, 1e-4) << i;
    }
  }
}

TEST_F(BuilderTest, NoLevelsWhenBranchesAreNotBuilt) {
  BuilderSettings s = PlainTree();
  s.detail.buildAllowed = false;
  // Both ways of building no branches leave the level list itself empty. A tree cut short by the
  // ceiling differs: it keeps all its levels, the later ones with no branches.
  EXPECT_TRUE(Grow(s).branches.levels.empty());
  s.detail.buildAllowed = true;
  s.detail.levelCount = 0;
  EXPECT_TRUE(Grow(s).branches.levels.empty());
}

struct CeilingCase {
  std::int32_t trunkChildren;
  std::int32_t childCount;
  std::int32_t levels;
  std::int32_t branchSegments;
};

TEST_F(BuilderTest, BranchCountsThatPassTheCeilingStopGrowing) {
  // The first row multiplies by 1000 per level: 5, 5000, 5 million, 5 billion. In the second, 5 x
  // 2000000000 is 10 billion, beyond 32 bits, so the count has to be checked in a wider type. The
  // third passes the branch ceiling on the trunk's children alone. The last stays at 50000
  // branches a level, but at 101 points each that adds 5,050,000 points per level.
  const CeilingCase cases[] = {
      {5, 1000, 5, 10},
      {5, 2000000000, 3, 10},
      {static_cast<std::int32_t>(kMaxTreeBranches) + 1, 2, 2, 10},
      {50000, 1, 3, 100},
  };
  for (const CeilingCase& c : cases) {
    BuilderSettings s = PlainTree();
    s.trunk.childCount = c.trunkChildren;
    s.detail.levelCount = c.levels;
    s.detail.branchSegments = c.branchSegments;
    for (LevelSettings& l : s.levels) l.childCount = c.childCount;
    const Grown g = Grow(s);
    SCOPED_TRACE(::testing::Message() << c.trunkChildren << " x " << c.childCount << " levels " << c.levels);
    EXPECT_TRUE(g.branches.reachedCeiling);
    ASSERT_EQ(g.branches.levels.size(), static_cast<std::size_t>(c.levels));
    // The ceilings apply to the tree as a whole, so the counts are summed over the levels instead
    // of being compared level by level.
    std::int64_t branches = 0, points = 0;
    // Once a level has no branches, every later one must have none either, since there is nothing
    // left to grow on. The flag must also end up set, so at least one level has to be empty.
    bool stopped = false;
    for (const GrownLevel& level : g.branches.levels) {
      if (stopped) {
        EXPECT_EQ(level.branchCount, 0);
      }
      if (level.branchCount == 0) stopped = true;
      branches += level.branchCount;
      points += level.branchPoints.Count();
    }
    EXPECT_TRUE(stopped);
    EXPECT_LE(branches, kMaxTreeBranches);
    EXPECT_LE(points, kMaxTreeBranchPoints);
  }
}

TEST_F(BuilderTest, NegativeChildCountsGrowNothingFurther) {
  BuilderSettings s = PlainTree();
  // The child count of a level acts on the next one: the first level keeps the trunk's 5 branches
  // and growth ends after it. The levels remain in the list with no branches, and the ceiling flag
  // stays off because no limit was met.
  s.levels[0].childCount = -2;
  const Grown g = Grow(s);
  ASSERT_EQ(g.branches.levels.size(), 3u);
  EXPECT_EQ(g.branches.levels[0].branchCount, 5);
  EXPECT_EQ(g.branches.levels[1].branchCount, 0);
  EXPECT_EQ(g.branches.levels[2].branchCount, 0);
  EXPECT_FALSE(g.branches.reachedCeiling);
}

TEST_F(BuilderTest, OnePointBranchSettingsStillGiveTwoPoints) {
  BuilderSettings s = PlainTree();
  // A branch needs at least one segment, because the step along it divides by the point count less
  // one. With the two points that remain, the tip gap is held to 2 - 2 = 0, whatever was set.
  s.detail.branchSegments = -1;
  for (LevelSettings& l : s.levels) l.childTipGap = 5;
  const Grown g = Grow(s);
  for (const GrownLevel& level : g.branches.levels) {
    EXPECT_EQ(level.pointsPerBranch, 2);
    EXPECT_EQ(level.params.childTipGap, 0);
    for (const host::Vector& p : level.branchPoints) EXPECT_TRUE(Finite(p));
  }
}

TEST_F(BuilderTest, WindRampReversesAndShuffles) {
  WindSettings w;
  w.force = 0.4;
  const host::FloatArray plain = BranchWindRamp(w, 5, 4);
  ASSERT_EQ(plain.Count(), 4);
  w.branchReverse = true;
  const host::FloatArray reversed = BranchWindRamp(w, 5, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(reversed[i], plain[3 - i]) << i;
  // Reversal is switched off again so that the shuffle is tested alone.
  w.branchReverse = false;
  w.branchShuffle = true;
  host::FloatArray shuffled = BranchWindRamp(w, 5, 4);
  host::FloatArray expected = BranchWindRamp(WindSettings{.force = 0.4}, 5, 4);
  // The second argument of the ramp is also the shuffle seed, so shuffling an unshuffled ramp with
  // the same 5 must give the same order.
  ShuffleValues(expected, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(shuffled[i], expected[i]) << i;
}

TEST_F(BuilderTest, WindStartLevelSwitchesLevels) {
  WindSettings w;
  // Levels are counted from 1 here, so a start of 3 leaves levels 1 and 2 still, and a start of 0
  // switches on every level.
  w.startLevel = 3;
  EXPECT_FALSE(LevelWindSwitch(w, 2));
  EXPECT_TRUE(LevelWindSwitch(w, 3));
  w.startLevel = 0;
  EXPECT_TRUE(LevelWindSwitch(w, 1));
}

TEST_F(BuilderTest, BranchWindMovesOnlyTheAnimatedVersionOfSwitchedLevels) {
  BuilderSettings s = PlainTree();
  s.detail.levelCount = 2;
  s.wind.animate = true;
  // A start of 2 leaves out the level at index 0 and includes the one at index 1. The first level
  // may then differ from its rest version only by the small effect of the segment limit, which the
  // 1e-4 tolerance covers.
  s.wind.startLevel = 2;
  s.wind.branchAmount = 2.0;
  s.wind.branchPush = 1.0;
  s.wind.branchExponent = 1.0;
  s.clock.current = {3.0, 1.0};
  const Grown g = Grow(s, {0.0, 1.0, 1.0});
  const GrownLevel& first = g.branches.levels[0];
  const GrownLevel& second = g.branches.levels[1];
  for (std::int64_t i = 0; i < first.branchPoints.Count(); ++i) {
    EXPECT_NEAR(host::Length(first.branchPoints[i] - first.restBranchPoints[i]), 0.0, 1e-4) << i;
  }
  // The largest shift is taken because a branch's points do not all move equally. The bound of
  // 1e-3 is ten times the tolerance of the still level, so the segment limit cannot pass for wind.
  double moved = 0.0;
  for (std::int64_t i = 0; i < second.branchPoints.Count(); ++i) {
    moved = std::max(moved, host::Length(second.branchPoints[i] - second.restBranchPoints[i]));
  }
  EXPECT_GT(moved, 1e-3);
}

TEST_F(BuilderTest, BuildWithoutTheNoiseLibraryStillGrows) {
  // The noise library has to be switched off before the tree is grown. The large noise amounts
  // make the build ask for noise anyway, and the branch factor then reads 0, the bottom of its 0
  // to 1 range.
  host::SetNoiseLibraryAvailable(false);
  BuilderSettings s = PlainTree();
  s.noise.amountScale = 1.0;
  for (LevelSettings& l : s.levels) l.noiseAmount = 100.0;
  const Grown g = Grow(s);
  ASSERT_EQ(g.branches.levels.size(), 3u);
  for (const host::Vector& p : g.branches.allBranchPoints) EXPECT_TRUE(Finite(p));
  EXPECT_EQ(g.branches.levels[0].factors[0].noise, 0.0);
}

struct WindEdgeCase {
  double period;
  double noiseScale;
  std::int32_t noiseMode;
};

TEST_F(BuilderTest, WindStaysFiniteForAZeroPeriodOrNoiseScale) {
  // A zero period or noise scale would turn a plain division into an infinity or a NaN. The rows
  // try each alone, both together in the other noise mode, and a negative period.
  const WindEdgeCase cases[] = {{0.0, 200.0, 0}, {200.0, 0.0, 0}, {0.0, 0.0, 1}, {-50.0, 10.0, 0}};
  for (const WindEdgeCase& c : cases) {
    BuilderSettings s = testing::PlainTree();
    s.detail.levelCount = 2;
    s.wind.animate = true;
    s.wind.period = c.period;
    s.wind.noiseScale = c.noiseScale;
    s.wind.noiseMode = c.noiseMode;
    s.wind.branchAmount = 1.0;
    s.wind.branchPush = 1.0;
    // Trunk wind is on as well as branch wind, so both steps meet the edge values, and the trunk
    // and branch points are checked separately below.
    s.wind.trunkAmount = 1.0;
    s.clock.current = {4.0, 1.0};
    const BuildStart start = StartBuild(s, {0.0, 1.0, 2.0});
    const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
    const GrownBranches branches = GrowBranchLevels(s, start, trunk);
    for (const host::Vector& p : trunk.trunkPoints)
      EXPECT_TRUE(testing::Finite(p)) << c.period << " " << c.noiseScale;
    for (const host::Vector& p : branches.allBranchPoints) {
      ASSERT_TRUE(testing::Finite(p)) << c.period << " " << c.noiseScale;
    }
  }
}

}  // namespace
}  // namespace verdanix
