/*
 * Pins what StartBuild derives from the settings before the trunk and branches are built: growth
 * per level, working counts, sampled curves, the leaf outline, the wind state and the choice of
 * noise. The StartBuild tests take PlainTree, change a few settings and compare the BuildStart
 * that comes back. Its second argument is the wind state of an earlier build, so the wind tests
 * feed start.wind back in and depend on the order of their calls. FrameNumber and NoiseTypeOfEntry
 * are also called directly.
 */
#include "tree/builder/build_start.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;
using testing::PlainTree;

// Growth up to the trunk phase goes to the trunk; the rest, (growth - phase) / (1 - phase), is
// spread over the levels one after another.
struct GrowthCase {
  double growth;
  double phase;
  double linear;
  std::int32_t levels;
  // Growth over phase, at most 1: 0.2 / 0.4 gives 0.5. With linear at 1 it is the growth itself,
  // 0.2.
  double growthFactor;
  // Growth 0.7 past a phase of 0.4 is half of the remaining range, 2.5 of 5 levels: two are full,
  // the third is at 0.5 and the others at 0.
  std::vector<double> levelGrowth;
  // Past the first level, a quarter of the level's own growth, half of the next one's and a
  // quarter of the one after. From {1, 1, 0.5, 0, 0} the second gets 0.25 + 0.25 = 0.5 and the
  // third 0.125; the first stays at 1, where the same sum would give 0.875. Full levels stay full
  // to the end, so the places past the last level do not count as 0.
  std::vector<double> smoothed;
};

TEST_F(BuilderTest, GrowthOfTrunkAndLevels) {
  // Growth equal to the phase completes the trunk with the levels still at 0. A phase of 1 leaves
  // no range to divide by, and the levels then count as full although the trunk is only at 0.3.
  const GrowthCase cases[] = {
      {1.0, 0.4, 0.0, 5, 1.0, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
      {0.7, 0.4, 0.0, 5, 1.0, {1, 1, 0.5, 0, 0}, {1, 0.5, 0.125, 0, 0}},
      {0.85, 0.4, 0.0, 7, 1.0, {1, 1, 1, 1, 1, 0.25, 0}, {1, 1, 1, 0.8125, 0.375, 0.0625, 0}},
      {0.4, 0.4, 0.0, 3, 1.0, {0, 0, 0}, {0, 0, 0}},
      {0.2, 0.4, 0.0, 2, 0.5, {0, 0}, {0, 0}},
      {0.2, 0.4, 1.0, 2, 0.2, {0, 0}, {0, 0}},
      {0.3, 1.0, 0.0, 4, 0.3, {1, 1, 1, 1}, {1, 1, 1, 1}},
  };
  for (const GrowthCase& c : cases) {
    BuilderSettings s = PlainTree();
    s.growth.growth = c.growth;
    s.growth.trunkPhase = c.phase;
    s.growth.trunkLinear = c.linear;
    s.detail.levelCount = c.levels;
    const BuildStart start = StartBuild(s, {});
    SCOPED_TRACE(::testing::Message()
                 << "growth " << c.growth << " phase " << c.phase << " linear " << c.linear);
    EXPECT_DOUBLE_EQ(start.growthFactor, c.growthFactor);
    ASSERT_EQ(start.levelGrowth.Count(), c.levels);
    ASSERT_EQ(start.smoothedLevelGrowth.Count(), c.levels);
    for (std::int32_t k = 0; k < c.levels; ++k) {
      EXPECT_DOUBLE_EQ(start.levelGrowth[k], c.levelGrowth[static_cast<std::size_t>(k)]) << k;
      EXPECT_DOUBLE_EQ(start.smoothedLevelGrowth[k], c.smoothed[static_cast<std::size_t>(k)]) << k;
    }
  }
}

// Not a number, as a damaged preset file may hold, grows every level as the default growth does (a count
// made of it was no whole number at all).
TEST_F(BuilderTest, AGrowthOrTrunkPhaseThatIsNotANumberGrowsAsTheDefaultGrowth) {
  const double nan = std::nan("");
  // With 0.7 and a phase of 0.4 the third level would be at 0.5, so expecting 1 throughout shows
  // that one bad value sets aside the good one beside it too.
  for (const auto& [growth, phase] : {std::pair{nan, 0.4}, std::pair{0.7, nan}, std::pair{nan, nan}}) {
    BuilderSettings s = PlainTree();
    s.growth.growth = growth;
    s.growth.trunkPhase = phase;
    s.detail.levelCount = 5;
    const BuildStart start = StartBuild(s, {});
    // Checked first because the loop below would pass on an empty array.
    ASSERT_EQ(start.levelGrowth.Count(), 5);
    for (const double g : start.levelGrowth) EXPECT_EQ(g, 1.0) << growth << " " << phase;
  }
}

// The count comes from levelCount when all levels are rendered and from editLevel in the other
// rows, held between 0 and 9.
struct LevelCountCase {
  bool renderAll;
  std::int32_t levelCount;
  std::int32_t editLevel;
  std::int32_t grown;
};

TEST_F(BuilderTest, GrownLevelsAreCappedAtNine) {
  const LevelCountCase cases[] = {
      {true, 12, 2, 9},   {true, 7, 2, 7}, {true, 9, 2, 9},  {false, 12, 2, 2},
      {false, 12, 12, 9}, {true, 0, 4, 0}, {true, -3, 4, 0}, {false, 5, -1, 0},
  };
  for (const LevelCountCase& c : cases) {
    BuilderSettings s = PlainTree();
    s.detail.renderAllLevels = c.renderAll;
    s.detail.levelCount = c.levelCount;
    s.detail.editLevel = c.editLevel;
    const BuildStart start = StartBuild(s, {});
    EXPECT_EQ(start.grownLevels, c.grown) << c.renderAll << " " << c.levelCount << " " << c.editLevel;
    // The per-level arrays have the capped size, so a count of -3 gives empty arrays and 12 gives
    // nine entries.
    EXPECT_EQ(start.levelGrowth.Count(), c.grown);
    EXPECT_EQ(start.levelCurve.Count(), c.grown);
  }
}

// Points are (segments + 1) x detail, held between the polyline bounds: 30 segments at detail 2
// give 62. Leaves are divided by the detail, rounded down but at least 1: 7 at detail 2 give 3.
struct DetailCase {
  std::int32_t trunkSegments, trunkDetail, branchSegments, branchDetail, leafPerSegment;
  std::int32_t trunkPoints, branchPoints, leaves;
};

TEST_F(BuilderTest, WorkingCountsWithTheirBounds) {
  // The last row would need about 8,000,000,000 points, more than 32 bits hold, so the product has
  // to be bounded before it is narrowed.
  const DetailCase cases[] = {
      {30, 1, 10, 1, 7, 31, 11, 7},
      {30, 2, 10, 2, 7, 62, 22, 3},
      {30, 1, 10, 3, 1, 31, 33, 1},
      {0, 1, 0, 1, 1, kMinPolylinePoints, kMinPolylinePoints, 1},
      {-1, 1, -1, 1, 1, kMinPolylinePoints, kMinPolylinePoints, 1},
      {5, 0, 5, -2, 1, kMinPolylinePoints, kMinPolylinePoints, 1},
      {2000000000, 4, 2000000000, 4, 9, kMaxPolylinePoints, kMaxPolylinePoints, 2},
  };
  for (const DetailCase& c : cases) {
    BuilderSettings s = PlainTree();
    s.detail.trunkSegments = c.trunkSegments;
    s.detail.trunkRenderDetail = c.trunkDetail;
    s.detail.branchSegments = c.branchSegments;
    s.detail.branchRenderDetail = c.branchDetail;
    s.detail.leafPerSegment = c.leafPerSegment;
    const BuildStart start = StartBuild(s, {});
    EXPECT_EQ(start.trunkPointCount, c.trunkPoints) << c.trunkSegments << " x " << c.trunkDetail;
    EXPECT_EQ(start.branchPointCount, c.branchPoints) << c.branchSegments << " x " << c.branchDetail;
    EXPECT_EQ(start.leavesPerSegment, c.leaves);
  }
}

TEST_F(BuilderTest, BranchesAreBuiltOnlyWhenBothSwitchesAreOn) {
  // Bit 0 is buildGeometry and bit 1 buildAllowed, which makes 3 the one mask with both on.
  for (int mask = 0; mask < 4; ++mask) {
    BuilderSettings s = PlainTree();
    s.detail.buildGeometry = (mask & 1) != 0;
    s.detail.buildAllowed = (mask & 2) != 0;
    EXPECT_EQ(StartBuild(s, {}).buildBranches, mask == 3) << mask;
  }
}

TEST_F(BuilderTest, ExtentsStartFromTheEmptyBox) {
  const BuildStart start = StartBuild(PlainTree(), {});
  // On x and z the minimum lies above the maximum, so the box holds nothing there yet; on y both
  // are 0, so a box grown from this one keeps the ground height inside.
  EXPECT_EQ(start.extentsMin, (host::Vector{4194304.0, 0.0, 4194304.0}));
  EXPECT_EQ(start.extentsMax, (host::Vector{-4194304.0, 0.0, -4194304.0}));
}

TEST_F(BuilderTest, LevelCurveSamplesEveryLevelAndASingleLevelAtItsStart) {
  BuilderSettings s = PlainTree();
  s.growth.useLevelCurve = true;
  s.growth.levelCurve = [](double t) { return 2.0 + t; };
  s.detail.levelCount = 5;
  BuildStart start = StartBuild(s, {});
  ASSERT_EQ(start.levelCurve.Count(), 5);
  // Level k of n is sampled at k / (n - 1), so five levels reach both ends of the curve.
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(start.levelCurve[k], 2.0 + k / 4.0) << k;

  // With one level n - 1 is 0; the sample is taken at 0 instead of dividing by it.
  s.detail.levelCount = 1;
  start = StartBuild(s, {});
  ASSERT_EQ(start.levelCurve.Count(), 1);
  EXPECT_DOUBLE_EQ(start.levelCurve[0], 2.0);

  // The curve function is still set here, so the switch alone has to bring back the neutral 1.
  s.growth.useLevelCurve = false;
  s.detail.levelCount = 3;
  start = StartBuild(s, {});
  for (double v : start.levelCurve) EXPECT_EQ(v, 1.0);
}

TEST_F(BuilderTest, LeafOutlineSamplesEachSegmentEnd) {
  BuilderSettings s = PlainTree();
  s.growth.leafShape = [](double t) { return t * 10.0; };
  // n segments have n + 1 ends: 0 segments still give one sample, at 0, and -2 give none.
  const std::int32_t segments[] = {5, 1, 0, -2};
  const std::int64_t counts[] = {6, 2, 1, 0};
  for (int k = 0; k < 4; ++k) {
    s.detail.leafLengthSegments = segments[k];
    const BuildStart start = StartBuild(s, {});
    ASSERT_EQ(start.leafOutline.Count(), counts[k]) << segments[k];
    for (std::int64_t r = 0; r < counts[k]; ++r) {
      // The division is done in float on purpose: 1/5 in float differs from the double 0.2 by far
      // more than EXPECT_DOUBLE_EQ allows.
      const double t = segments[k] > 0 ? static_cast<float>(r) / static_cast<float>(segments[k]) : 0.0;
      EXPECT_DOUBLE_EQ(start.leafOutline[r], t * 10.0);
    }
  }
  s.growth.leafShape = nullptr;
  EXPECT_TRUE(StartBuild(s, {}).leafOutline.Empty());
}

TEST_F(BuilderTest, WindSpringStepsFromTheTarget) {
  BuilderSettings s = PlainTree();
  s.wind.baking = true;
  s.wind.stiffness = 0.5;
  s.wind.damping = 0.0;
  s.wind.strength = 0.0;
  s.clock.current = {0.0, 1.0};
  // The state is given as velocity, strength, time. At frame 0 the carried 3 and 7 are dropped:
  // the spring starts at rest, at the target strength of 0.
  BuildStart start = StartBuild(s, {3.0, 7.0, 0.0});
  EXPECT_EQ(start.wind.velocity, 0.0);
  EXPECT_EQ(start.wind.strength, 0.0);

  s.wind.strength = 10.0;
  // 1/30 of a second at 30 fps is frame 1, so the spring now takes a step: velocity (10 - 0) * 0.5
  // = 5, which is then added to the strength.
  s.clock.current = {1.0, 30.0};
  start = StartBuild(s, start.wind);
  EXPECT_EQ(start.frames.current, 1);
  EXPECT_DOUBLE_EQ(start.wind.velocity, 5.0);
  EXPECT_DOUBLE_EQ(start.wind.strength, 5.0);

  // Damping scales the new velocity by 1 - damping, after the pull has been added: (2.5 + 5) * 0.5
  // = 3.75.
  s.wind.damping = 0.5;
  start = StartBuild(s, start.wind);
  EXPECT_DOUBLE_EQ(start.wind.velocity, ((10.0 - 5.0) * 0.5 + 5.0) * 0.5);
  EXPECT_DOUBLE_EQ(start.wind.strength, 5.0 + 3.75);

  // Without baking there is no spring: the strength is the target at once and the velocity passes
  // through unchanged.
  s.wind.baking = false;
  start = StartBuild(s, {2.0, 1.0, 0.0});
  EXPECT_EQ(start.wind.velocity, 2.0);
  EXPECT_EQ(start.wind.strength, 10.0);
}

TEST_F(BuilderTest, WindTimeAdvancesPerFrameAndRestartsAtTheFirst) {
  BuilderSettings s = PlainTree();
  s.wind.animate = true;
  s.wind.speed = 0.25;
  s.clock.first = {0.0, 1.0};
  s.clock.current = {0.0, 1.0};
  BuildStart start = StartBuild(s, {0.0, 0.0, 9.0});
  EXPECT_EQ(start.wind.time, 0.0);
  s.clock.current = {1.0, 1.0};
  // The clock stays at the same frame for both calls, so each build adds one speed step of 0.25,
  // however far the clock has moved.
  start = StartBuild(s, start.wind);
  start = StartBuild(s, start.wind);
  EXPECT_DOUBLE_EQ(start.wind.time, 0.5);
  EXPECT_DOUBLE_EQ(start.buildWindTime, 0.5);

  s.wind.animate = false;
  EXPECT_EQ(StartBuild(s, {0.0, 0.0, 9.0}).wind.time, 9.0);

  // The baked time replaces the live one for the build, except while baking, when the live time of
  // 9 is used again.
  s.wind.useBakedWind = true;
  s.wind.bakedTime = 42.0;
  EXPECT_EQ(StartBuild(s, {0.0, 0.0, 9.0}).buildWindTime, 42.0);
  s.wind.baking = true;
  EXPECT_EQ(StartBuild(s, {0.0, 0.0, 9.0}).buildWindTime, 9.0);
}

struct FrameCase {
  double fps, numerator, denominator;
  std::int32_t frame;
};

TEST(FrameNumber, FloorsTheProductAndTheDenominator) {
  // 25 * 3 / 2 = 37.5 floors to 37. Denominators of 0 and 0.5 both act as 1, and a product too
  // large for 32 bits stops at the largest value.
  const FrameCase cases[] = {{30, 1, 1, 30},
                             {30, 1, 30, 1},
                             {25, 3, 2, 37},
                             {30, -1, 30, -1},
                             {30, 1, 0, 30},
                             {30, 1, 0.5, 30},
                             {30, 1e300, 1, 2147483647}};
  for (const FrameCase& c : cases) EXPECT_EQ(FrameNumber(c.fps, {c.numerator, c.denominator}), c.frame);
}

struct SeedCase {
  std::int32_t seed;
  double offset;
  double windNoiseOffset;
};

TEST_F(BuilderTest, WindNoiseOffsetTakesTheSeedRemainderWithItsSign) {
  // The remainder is by 90 and keeps the sign, as % does: -95 gives -5, not 85. For 5230 it is 10,
  // plus the offset of 1.5.
  const SeedCase cases[] = {
      {-95, 0.0, -5.0}, {95, 0.0, 5.0}, {5230, 1.5, 11.5}, {-90, 0.0, 0.0}, {89, 0.0, 89.0}};
  for (const SeedCase& c : cases) {
    BuilderSettings s = PlainTree();
    s.noise.seed = c.seed;
    s.wind.noiseOffset = c.offset;
    EXPECT_EQ(StartBuild(s, {}).windNoiseOffset, c.windNoiseOffset) << c.seed;
  }
}

TEST_F(BuilderTest, NoiseTypesOfTheCycleEntries) {
  // The types have gaps, so an entry cannot be turned into its type by subtracting a constant;
  // entries below the first fall back to 21.
  const std::int32_t types[] = {9, 12, 13, 14, 17, 20, 21, 22, 23, 26, 27, 28, 29, 31, 32, 33, 99};
  for (std::int32_t k = 0; k < 17; ++k) EXPECT_EQ(NoiseTypeOfEntry(10289 + k), types[k]) << k;
  EXPECT_EQ(NoiseTypeOfEntry(10288), 21);
  EXPECT_EQ(NoiseTypeOfEntry(0), 21);
  BuilderSettings s = PlainTree();
  // The wind mode has a small numbering of its own, not the entry numbers above.
  s.wind.noiseMode = 0;
  EXPECT_EQ(StartBuild(s, {}).windNoiseType, 21);
  s.wind.noiseMode = 2;
  EXPECT_EQ(StartBuild(s, {}).windNoiseType, 22);
}

TEST_F(BuilderTest, NoNoiseObjectWithoutTheNoiseLibrary) {
  EXPECT_TRUE(StartBuild(PlainTree(), {}).treeNoise.Present());
  host::SetNoiseLibraryAvailable(false);
  const BuildStart start = StartBuild(PlainTree(), {});
  EXPECT_FALSE(start.treeNoise.Present());
  // Sampling stays allowed without the object and gives 0, so callers need no check of their own.
  EXPECT_EQ(start.treeNoise.Sample(21, {1, 2, 3}, 0.0, 2.0), 0.0);
}

TEST_F(BuilderTest, LibraryPresenceFollowsTheInstalledTable) {
  EXPECT_TRUE(BuilderLibraryPresent());
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  EXPECT_FALSE(BuilderLibraryPresent());
}

}  // namespace
}  // namespace verdanix
