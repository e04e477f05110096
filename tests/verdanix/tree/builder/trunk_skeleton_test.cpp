/*
 * Checks the trunk's centre line and the places where first-level branches start on it. Settings
 * from PlainTree go through StartBuild, whose result feeds BuildTrunkSkeleton together with the
 * same settings. The tests that change the growth or the noise seed make a new start, while
 * changes to bend, flattening or path sampling reuse the old one. The skeleton holds raw, rest and
 * final versions of the trunk points, and many tests compare one version with another, or two
 * skeletons that differ in one setting.
 */
#include "tree/builder/trunk_skeleton.h"

#include <gtest/gtest.h>

#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;
using testing::Finite;
using testing::PlainTree;

TEST_F(BuilderTest, LevelOneIndices) {
  // The arguments are point count, branch count, start fraction, tip gap and exponent. The first
  // row fits even steps from 31 * 0.6 = 18.6 to 30, truncated: 21.45 gives 21 and 24.3 gives 24.
  // Exponent 2 squares the fraction along the way, so the second index is 18.6 + 11.4 / 16 =
  // 19.31, giving 19. A start of -1 is spaced from -31, which puts the middle branch at -0.5 and
  // so on index 0, not 15.
  const testing::IndexCase cases[] = {
      {31, 5, 0.6, 0, 1.0, {18, 21, 24, 27, 30}},
      {31, 5, 0.6, 0, 2.0, {18, 19, 21, 25, 30}},
      {31, 1, 0.6, 0, 1.0, {18}},
      // A single branch ignores the tip gap: trunc(31 * 0.6), not the gap's last index 10.
      {31, 1, 0.6, 20, 1.0, {18}},
      {31, 0, 0.6, 20, 1.0, {18}},
      {31, 1, 0.99, 20, 1.0, {30}},
      {31, 5, 0.6, 40, 1.0, {1, 1, 1, 1, 1}},
      {31, 3, 0.999, 0, 1.0, {30, 30, 30}},
      {31, 4, 0.6, 0, 0.0, {30, 30, 30, 30}},
      {31, 0, 0.6, 0, 1.0, {18}},
      // Guards: a negative start, gap or exponent stays on the trunk.
      {31, 3, -1.0, 0, 1.0, {0, 0, 30}},
      {31, 1, -0.5, 0, 1.0, {0}},
      {31, 1, -1e300, 0, 1.0, {0}},
      {31, 3, 0.6, -5, 1.0, {18, 24, 30}},
      {31, 3, 0.6, 0, -2.0, {30, 30, 30}},
      {2, 3, 0.5, 0, 1.0, {1, 1, 1}},
  };
  testing::ExpectIndexCases(&LevelOneIndices, cases);
}

TEST_F(BuilderTest, LevelOneIndicesStopAtTheBranchCeiling) {
  // One branch over the ceiling gives an empty result, not a shortened one. The count is not
  // limited by the trunk's points: 1000 branches on 31 points share indices.
  EXPECT_TRUE(LevelOneIndices(31, static_cast<std::int32_t>(kMaxTreeBranches) + 1, 0.5, 0, 1.0).Empty());
  EXPECT_EQ(LevelOneIndices(31, 1000, 0.5, 0, 1.0).Count(), 1000);
}

TEST_F(BuilderTest, StraightTrunkEndsBelowItsHeight) {
  const BuilderSettings s = PlainTree();
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  ASSERT_EQ(trunk.trunkPoints.Count(), 31);
  for (std::int32_t i = 0; i < 31; ++i) {
    // The segment is divided out first and then multiplied by i, because the comparison is exact
    // and another order of operations could differ in the last bit. The points stop one segment
    // short of the height: 30 * 16.129 = 483.87 of 500.
    const host::Vector expected{0.0, (500.0 / 31) * i, 0.0};
    EXPECT_EQ(trunk.restTrunkPoints[i], expected) << i;
    EXPECT_EQ(trunk.rawTrunkPoints[i], expected) << i;
    // The segment limit is formed in single precision, a hair below the double segment, so the windy
    // version is shortened by that hair.
    EXPECT_NEAR(trunk.trunkPoints[i].y, expected.y, 1e-4) << i;
    EXPECT_EQ(trunk.trunkPoints[i].x, 0.0) << i;
    EXPECT_EQ(trunk.trunkDirections[i], (host::Vector{0.0, 1.0, 0.0})) << i;
  }
  EXPECT_NEAR(trunk.trunkPoints[30].y, 483.87, 0.005);
  EXPECT_DOUBLE_EQ(trunk.segmentLength, static_cast<double>(500.0f / 31.0f));
  EXPECT_FALSE(trunk.followsPath);
  EXPECT_TRUE(trunk.trunkProfile.Empty());
  ASSERT_EQ(trunk.trunkChildIndices.Count(), 5);
  EXPECT_EQ(trunk.trunkChildFrames.Count(), 5);
  EXPECT_EQ(trunk.trunkChildPositions.Count(), 5);
  EXPECT_EQ(trunk.restTrunkChildFrames.Count(), 5);
  EXPECT_EQ(trunk.restTrunkChildPositions.Count(), 5);
  // Without an offset the branches start exactly on the trunk's final points. The index, frame and
  // position arrays run in parallel, one entry for each branch.
  for (std::int32_t j = 0; j < 5; ++j) {
    EXPECT_EQ(trunk.trunkChildPositions[j], trunk.trunkPoints[trunk.trunkChildIndices[j]]) << j;
  }
}

TEST_F(BuilderTest, HalfGrowthHalvesTheTrunk) {
  BuilderSettings s = PlainTree();
  s.growth.growth = 0.2;
  // The trunk finishes growing at 0.4, so a growth of 0.2 gives a factor of 0.2 / 0.4 = 0.5, and
  // the top rest point drops from 483.87 to 241.94.
  s.growth.trunkPhase = 0.4;
  const BuildStart start = StartBuild(s, {});
  ASSERT_DOUBLE_EQ(start.growthFactor, 0.5);
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  for (std::int32_t i = 0; i < 31; ++i)
    EXPECT_DOUBLE_EQ(trunk.restTrunkPoints[i].y, (500.0 / 31) * i * 0.5) << i;
}

TEST_F(BuilderTest, ProfileIsSampledAlongTheGrownTrunkAndMovesTheStartPoints) {
  BuilderSettings s = PlainTree();
  s.trunk.profile = [](double t) { return 1.0 + t; };
  s.trunk.childOffset = 3.0;
  s.trunk.childCount = 1;
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  ASSERT_EQ(trunk.trunkProfile.Count(), 31);
  // The samples run from the first point to the last inclusive, hence i / 30 for 31 points, and
  // the profile ends at exactly 2.
  for (std::int32_t i = 0; i < 31; ++i) EXPECT_DOUBLE_EQ(trunk.trunkProfile[i], 1.0 + i / 30.0);
  const std::int32_t index = trunk.trunkChildIndices[0];
  // The start point lies behind the trunk point along the branch frame's z axis, by the offset
  // times the profile there. Length and projection on that axis both have to equal this distance,
  // which rules out any sideways shift.
  const host::Vector offset = trunk.trunkPoints[index] - trunk.trunkChildPositions[0];
  EXPECT_NEAR(host::Length(offset), 3.0 * trunk.trunkProfile[index], 1e-9);
  EXPECT_NEAR(host::Dot(offset, trunk.trunkChildFrames[0].zAxis), 3.0 * trunk.trunkProfile[index], 1e-9);
}

TEST_F(BuilderTest, MissingProfileCountsAsOneForTheStartPoints) {
  BuilderSettings s = PlainTree();
  s.trunk.childOffset = 2.0;
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  // The profile array is empty here, so the distance stays at the plain offset of 2 instead of
  // being multiplied by a sample.
  for (std::int64_t j = 0; j < trunk.trunkChildPositions.Count(); ++j) {
    const host::Vector offset = trunk.trunkPoints[trunk.trunkChildIndices[j]] - trunk.trunkChildPositions[j];
    EXPECT_NEAR(host::Length(offset), 2.0, 1e-9) << j;
  }
}

TEST_F(BuilderTest, TwistAloneTurnsEverySegmentFromTheThirdPointButNotTheFirst) {
  BuilderSettings s = PlainTree();
  s.trunk.bend = 0.0;
  s.trunk.waveX = 2.0;  // a sideways wave, so that a turn about Y shows
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton straight = BuildTrunkSkeleton(s, start);
  s.trunk.bendTwist = 30.0;
  const TrunkSkeleton twisted = BuildTrunkSkeleton(s, start);
  const host::Matrix twist = host::RotY(shapeworks::DegreesToRadians(30.0));
  EXPECT_EQ(twisted.trunkPoints[0], straight.trunkPoints[0]);
  EXPECT_EQ(twisted.trunkPoints[1], straight.trunkPoints[1]);
  // Segments are compared, not points, since a turned segment displaces all the points after it.
  // Each is turned by the same 30 degrees; the twist does not add up from one segment to the next.
  for (std::int32_t m = 2; m < 31; ++m) {
    const host::Vector segment = twisted.trunkPoints[m] - twisted.trunkPoints[m - 1];
    const host::Vector expected =
        host::TransformDirection(twist, straight.trunkPoints[m] - straight.trunkPoints[m - 1]);
    EXPECT_NEAR(segment.x, expected.x, 1e-9) << m;
    EXPECT_NEAR(segment.y, expected.y, 1e-9) << m;
    EXPECT_NEAR(segment.z, expected.z, 1e-9) << m;
  }
}

TEST_F(BuilderTest, BendTiltsTheTrunkAndTheRestVersionUsesGrowthSquared) {
  BuilderSettings s = PlainTree();
  s.trunk.bend = 20.0;
  s.trunk.bendExponent = 3.0;
  s.growth.growth = 0.3;  // growth factor 0.75
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  // The first segment is never bent, so point 1 still matches the raw trunk.
  EXPECT_EQ(trunk.restTrunkPoints[1], trunk.rawTrunkPoints[1]);
  EXPECT_NE(trunk.trunkPoints[30].z, 0.0);
  EXPECT_NE(trunk.trunkPoints[30].z, trunk.restTrunkPoints[30].z);
  s.growth.growth = 1.0;
  // The growth factor is part of the start, so the new growth needs a new start. At a factor of
  // 0.75 the square is 0.5625 and the two versions bend differently; at 1 the square is also 1 and
  // they agree.
  const BuildStart full = StartBuild(s, {});
  const TrunkSkeleton grown = BuildTrunkSkeleton(s, full);
  EXPECT_NEAR(grown.trunkPoints[30].y, grown.restTrunkPoints[30].y, 1e-4);
  EXPECT_NEAR(grown.trunkPoints[30].z, grown.restTrunkPoints[30].z, 1e-4);
}

TEST_F(BuilderTest, FlatteningScalesDepthOfBothVersions) {
  BuilderSettings s = PlainTree();
  // The wave gives the trunk some depth; on a straight trunk every z would be 0 and the comparison
  // would hold for any flattening. A flattening of 0.75 keeps 1 - 0.75 = 0.25 of z.
  s.trunk.waveZ = 3.0;
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton round = BuildTrunkSkeleton(s, start);
  s.trunk.flatten = 0.75;
  const TrunkSkeleton flat = BuildTrunkSkeleton(s, start);
  for (std::int32_t i = 0; i < 31; ++i) {
    EXPECT_DOUBLE_EQ(flat.trunkPoints[i].z, round.trunkPoints[i].z * 0.25) << i;
    EXPECT_DOUBLE_EQ(flat.restTrunkPoints[i].z, round.restTrunkPoints[i].z * 0.25) << i;
  }
}

TEST_F(BuilderTest, NoisyWindyTrunkStaysFiniteAndRepeatsForOneSeed) {
  BuilderSettings s = PlainTree();
  s.trunk.noiseAmount = 40.0;
  s.trunk.noiseScale = 150.0;
  s.trunk.noiseFade = 0.5;
  s.trunk.noiseFalloffExponent = 2.0;
  s.noise.amountScale = 1.0;
  s.wind.animate = true;
  s.wind.trunkAmount = 1.0;
  s.wind.trunkExponent = 2.0;
  s.wind.gust = 0.5;
  s.clock.current = {10.0, 1.0};
  const BuildStart a = StartBuild(s, {0.0, 1.0, 3.0});
  const BuildStart b = StartBuild(s, {0.0, 1.0, 3.0});
  const TrunkSkeleton ta = BuildTrunkSkeleton(s, a);
  const TrunkSkeleton tb = BuildTrunkSkeleton(s, b);
  bool windMoved = false;
  for (std::int32_t i = 0; i < 31; ++i) {
    EXPECT_TRUE(Finite(ta.trunkPoints[i])) << i;
    EXPECT_TRUE(Finite(ta.restTrunkPoints[i])) << i;
    EXPECT_EQ(ta.trunkPoints[i], tb.trunkPoints[i]) << i;
    if (ta.trunkPoints[i] != ta.restTrunkPoints[i]) windMoved = true;
  }
  EXPECT_TRUE(windMoved);
  for (std::int32_t i = 1; i < 31; ++i) {
    // Noise and wind may bend the trunk but not stretch it: no segment gets longer than the grown
    // segment length, apart from rounding.
    EXPECT_LE(host::Length(ta.trunkPoints[i] - ta.trunkPoints[i - 1]),
              ta.segmentLength * a.growthFactor + 1e-9);
  }
  s.noise.seed = 77;
  const TrunkSkeleton other = BuildTrunkSkeleton(s, StartBuild(s, {0.0, 1.0, 3.0}));
  // The rest points are compared so that the difference comes from the seed's noise and not from
  // the wind.
  EXPECT_NE(other.restTrunkPoints[30], ta.restTrunkPoints[30]);
}

TEST_F(BuilderTest, TrunkFollowsALinkedPathSpline) {
  host::SplineObject path(3);
  path.Points() = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}};
  BuilderSettings s = PlainTree();
  // The settings keep a bare pointer, so the spline has to outlive every build that uses them.
  s.trunk.path = &path;
  s.trunk.followPath = true;
  s.trunk.pathLengthOffset = 0.0;
  const BuildStart start = StartBuild(s, {});
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  EXPECT_TRUE(trunk.followsPath);
  ASSERT_EQ(trunk.trunkPoints.Count(), 31);
  EXPECT_EQ(trunk.rawTrunkPoints[0], path.GetSplinePoint(0.0));
  // The path is sampled at i / 30, so the trunk reaches its very end, unlike a straight trunk. The
  // segment length is still the path's 100 + 100 divided by the 31 points.
  EXPECT_EQ(trunk.rawTrunkPoints[30], path.GetSplinePoint(1.0));
  EXPECT_EQ(trunk.rawTrunkPoints[15], path.GetSplinePoint(static_cast<double>(15.0f / 30.0f)));
  EXPECT_NEAR(trunk.segmentLength, 200.0 / 31.0, 1e-9);

  // The link is still set, so the switch alone must be enough to leave the path.
  s.trunk.followPath = false;
  EXPECT_FALSE(BuildTrunkSkeleton(s, start).followsPath);
}

TEST_F(BuilderTest, ResampledPathTakesAnySampleCount) {
  host::SplineObject path(3);
  path.Points() = {{0, 0, 0}, {0, 100, 0}, {100, 100, 0}};
  BuilderSettings s = PlainTree();
  s.trunk.path = &path;
  s.trunk.followPath = true;
  s.trunk.pathResample = true;
  const BuildStart start = StartBuild(s, {});
  // The sample count must not alter the trunk's 31 points. Counts of 1 and below leave nothing to
  // interpolate between, and two billion points of three doubles would take 48 GB if the number
  // were taken at its word.
  for (std::int32_t samples : {20, 1, 0, -7, 2000000000}) {
    s.trunk.pathSamples = samples;
    const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
    EXPECT_TRUE(trunk.followsPath) << samples;
    ASSERT_EQ(trunk.rawTrunkPoints.Count(), 31) << samples;
    for (const host::Vector& p : trunk.trunkPoints) EXPECT_TRUE(Finite(p)) << samples;
  }
}

TEST_F(BuilderTest, OnePointTrunkSettingsStillGiveTwoPoints) {
  BuilderSettings s = PlainTree();
  s.detail.trunkSegments = 0;
  s.trunk.childTipGap = 3;
  const BuildStart start = StartBuild(s, {});
  // No segments still means two points, as a direction needs both. The tip gap of 3 is longer than
  // this trunk, and the branch indices must nevertheless stay at 0 or 1.
  ASSERT_EQ(start.trunkPointCount, 2);
  const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
  ASSERT_EQ(trunk.trunkPoints.Count(), 2);
  for (const host::Vector& p : trunk.trunkPoints) EXPECT_TRUE(Finite(p));
  for (std::int32_t index : trunk.trunkChildIndices) {
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 2);
  }
}

}  // namespace
}  // namespace verdanix
