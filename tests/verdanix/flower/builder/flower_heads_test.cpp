/*
 * Checks the strips that stand on a flower site: stigmas, sepals, petals and filaments. A test
 * takes one or more sites, the grid and profile of a HeadFixture and the settings of the part,
 * lets the builder append to an empty point list, and measures the returned block, often through
 * the centres of its first and last rows. The settings helpers switch off noise and bending, so
 * that angles, heights and lengths can be worked out by hand.
 */
#include "portable_math/portable_math.h"
#include "flower/builder/flower_heads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "host/allocator.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;
using testing::RowCentre;

// Degrees per radian, 180 / pi.
constexpr double kDegrees = 57.29577951308232;

// One upright flower site at the origin.
struct OneSite {
  // The three arrays run in parallel, one entry per site.
  std::vector<host::Vector> positions{host::Vector{}};
  std::vector<host::Matrix> frames{host::Matrix{}};
  std::vector<double> gusts{1.0};
  FlowerSites Sites() const { return {positions, frames, gusts}; }
};

// A grid of 6 rows by 3 columns and a flat profile with one entry per row; a test that changes the
// number of rows has to change the profile with it.
struct HeadFixture {
  PartGrid grid{6, 3};
  host::FloatArray profile{1, 1, 1, 1, 1, 1};
  // Hands out the addresses of the two members, so the fixture has to outlive the part, and a grid
  // changed before the build is the one that gets used.
  HeadPart Part(double detail = 1.0) const { return {&grid, &profile, detail, 1.0}; }
};

// A ring of `count` flat, evenly spaced petals without noise.
PetalSettings PlainPetals(std::int32_t count, double length) {
  // With even spacing at 1 the petals share the full turn, so 12 of them stand 30 degrees apart.
  PetalSettings petal;
  petal.strip.count = count;
  petal.strip.size = 1.0;
  petal.strip.length = length;
  petal.strip.width = 1.0;
  petal.strip.noiseScale = 100.0;
  petal.strip.profileAmount = 1.0;
  petal.evenSpacing = 1.0;
  petal.ringExponent = 1.0;
  return petal;
}

// `count` straight filaments 10 long on a disc of spread 1 (disc scale 0.1).
FilamentSettings StraightFilaments(std::int32_t count, double width) {
  FilamentSettings filament;
  filament.count = count;
  filament.size = 1.0;
  filament.length = 10.0;
  filament.width = width;
  filament.spread = 1.0;
  return filament;
}

TEST_F(FlowerBuilderTest, AStraightStigmaHasEvenLengthFractions) {
  HeadFixture f;
  f.grid = {6, 7};
  OneSite site;
  host::PointList points;
  host::FloatArray fractions;
  const PartBlock block = BuildStigmas(site.Sites(), 4.0, 10.0, 0.0, f.Part(), fractions, points);
  EXPECT_EQ(block.instances, 1);
  EXPECT_EQ(block.PointsPerInstance(), 42) << "6 rows of 7 points";
  // 5 x 6 cells: the strip is open, without a seventh quad joining the sides.
  EXPECT_EQ(block.PolygonCount(), 30);
  ASSERT_EQ(fractions.Count(), 6);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(fractions[i], i / 5.0, 1e-12) << i;
  // Compared exactly, so the tip has to come out as 1 and not merely close to it.
  EXPECT_EQ(fractions[5], 1.0);
}

TEST_F(FlowerBuilderTest, LengthFractionsWithoutASweepRunEvenly) {
  // Without sweep points there are no lengths to measure, and the fractions fall back to row /
  // (rows - 1): 0, 0.25, 0.5, 0.75, 1. A single row gives 0 instead of 0 / 0.
  const host::FloatArray fractions = LengthFractions({}, 5, 3);
  ASSERT_EQ(fractions.Count(), 5);
  EXPECT_EQ(fractions[0], 0.0);
  EXPECT_EQ(fractions[2], 0.5);
  EXPECT_EQ(fractions[4], 1.0);
  const host::FloatArray single = LengthFractions({}, 1, 3);
  ASSERT_EQ(single.Count(), 1);
  EXPECT_EQ(single[0], 0.0);
}

TEST_F(FlowerBuilderTest, SevenSepalsTurnBySeventhsOfATurnAndTheOddOnesShift) {
  HeadFixture f;
  RingStripSettings sepal;
  sepal.count = 7;
  sepal.size = 1.0;
  sepal.length = 20.0;
  sepal.width = 2.5;
  sepal.noiseScale = 100.0;
  sepal.alternateOffset = 1.0;
  sepal.profileAmount = 1.0;
  OneSite site;
  host::PointList points;
  const BuildNoise noise(host::AllocNoise(3));
  const PartBlock block = BuildSepals(site.Sites(), sepal, f.Part(), noise, points);
  ASSERT_EQ(block.instances, 7);
  // The heading of a sepal from the centre of its first row to that of its last, seen from above,
  // with 0 along negative z.
  const auto turn = [&](int k) {
    const host::Vector d = RowCentre(points, block, k, 5) - RowCentre(points, block, k, 0);
    return portable::Atan2(d.x, -d.z) * kDegrees;
  };
  for (int k = 0; k < 7; ++k) {
    const host::Vector base = RowCentre(points, block, k, 0);
    // Atan2 gives angles from -180 to 180 while the expected ones run up to 308.57. The remainder
    // below takes whole turns out of the difference, so -51.43 matches 308.57 for the last sepal.
    const double angle = turn(k);
    const double expected = k * 360.0 / 7.0;
    // Degrees turn into radians by the single-precision factor of pi / 180: a few millionths off.
    EXPECT_NEAR(std::remainder(angle - expected, 360.0), 0.0, 1e-5) << k;
    EXPECT_NEAR(base.y, k % 2 == 1 ? -1.0 : 0.0, 1e-9) << "odd sepals shift down by the alternate offset";
  }
  EXPECT_NEAR(turn(1) - turn(0), 51.43, 0.005) << "neighbouring sepals";
}

TEST_F(FlowerBuilderTest, PetalRingSpacingRiseAndTipCurl) {
  PetalSettings petal;
  petal.strip.count = 22;
  petal.evenSpacing = 1.0;
  // Even spacing at 1 gives 360 / 22; at 0 the step from the settings is used as it stands.
  EXPECT_NEAR(PetalAngleStep(petal), 16.36, 0.005);
  petal.evenSpacing = 0.0;
  petal.angleStep = 137.5;
  EXPECT_EQ(PetalAngleStep(petal), 137.5);
  // The curl gathers at the tip: row 5, the last of 6, turns by 36 degrees, while row 1 hardly
  // turns at all.
  EXPECT_NEAR(TipCurlDegrees(5, 6, 90.0, 1.0), -36.17, 0.005);
  EXPECT_NEAR(TipCurlDegrees(1, 6, 90.0, 1.0), -0.01, 0.005);

  HeadFixture f;
  petal = PlainPetals(3, 10.0);
  petal.ringExponent = 2.0;
  petal.ringRise = 5.0;
  OneSite site;
  host::PointList points;
  const BuildNoise noise(host::AllocNoise(3));
  const PartBlock block = BuildPetals(site.Sites(), petal, {}, f.Part(), {}, {}, noise, points);
  ASSERT_EQ(block.instances, 3);
  // The rise is 5 * (k / 2) squared over the three petals, so the middle one stands at a quarter
  // of the height and not at half.
  const double rises[] = {0.0, 1.25, 5.0};
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(RowCentre(points, block, k, 0).y, rises[k], 1e-9) << k;
}

TEST_F(FlowerBuilderTest, OneFilamentStandsOnTheFirstRootAndAnEmptyDiscMakesNone) {
  HeadFixture f;
  // The least width: every point of the first row lies within 0.001 of the root.
  FilamentSettings filament = StraightFilaments(1, 0.0);
  OneSite site;
  host::PointList points;
  const PartBlock one = BuildFilaments(site.Sites(), filament, f.Part(), points);
  ASSERT_EQ(one.instances, 1);
  // The same disc the builder uses for these settings, so its first point is the root to expect.
  const host::VectorArray disc = shapeworks::GoldenAngleDisc(1, 0.1, 10.0);
  ASSERT_EQ(disc.Count(), 1);
  // Otherwise a filament standing on the site itself would pass the check below as well.
  ASSERT_GT(host::Length(disc[0]), 0.5) << "a root well away from the site";
  for (std::int32_t i = 0; i < one.columns; ++i) EXPECT_LE(host::Length(points[i] - disc[0]), 0.001) << i;

  filament.count = 0;
  EXPECT_EQ(BuildFilaments(site.Sites(), filament, f.Part(), points).instances, 0);
}

TEST_F(FlowerBuilderTest, AFilamentDiscShorterThanTheCountMakesNoFilaments) {
  HeadFixture f;
  const FilamentSettings filament = StraightFilaments(5, 1.0);
  OneSite site;
  host::PointList points;
  // A short disc must give no filaments at all instead of the few it has roots for, and leave no
  // points behind. Both uses share `points`, so the second also relies on the first having added
  // nothing.
  const auto expectNone = [&](const char* what) {
    const PartBlock block = BuildFilaments(site.Sites(), filament, f.Part(), points);
    EXPECT_EQ(block.instances, 0) << what;
    EXPECT_EQ(block.pointCount, 0) << what;
    EXPECT_EQ(PointCount(points), 0) << what;
  };
  // The disc's reservation and its first point fail: the disc comes back shorter than the count.
  host::FailNextAllocations(2);
  EXPECT_LT(shapeworks::GoldenAngleDisc(filament.count, 0.1, 10.0).Count(), filament.count);
  // Armed again because the disc made for the check above has used up the first two failures.
  host::FailNextAllocations(2);
  expectNone("the disc's memory fails");
  host::FailNextAllocations(0);

  // Kept for the end, as the library stays missing for the rest of this test.
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  expectNone("the geometry library is missing");
}

TEST_F(FlowerBuilderTest, BranchPetalRingsShrinkTowardTheLastSite) {
  HeadFixture f;
  const PetalSettings petal = PlainPetals(12, 20.0);
  const std::vector<host::Vector> positions(4);
  const std::vector<host::Matrix> frames(4);
  const std::vector<double> gusts(4, 1.0);
  const FlowerSites sites{positions, frames, gusts};
  host::PointList points;
  const BuildNoise noise(host::AllocNoise(3));
  const PetalForm form{true, 1.0, 1.0, 0.0};
  const PartBlock block = BuildPetals(sites, petal, form, f.Part(), {}, {}, noise, points);
  ASSERT_EQ(block.instances, 4 * 12) << "4 sites x 12 petals";
  // Site m of 4 keeps 1 - m / 4 of the length, so the last one still has a quarter and does not
  // vanish.
  const double factors[] = {1.0, 0.75, 0.5, 0.25};
  const auto span = [&](std::int64_t petalNumber) {
    return host::Length(RowCentre(points, block, petalNumber, 5) - RowCentre(points, block, petalNumber, 0));
  };
  for (int m = 0; m < 4; ++m) {
    // Petals are stored site by site, so petal m * 12 is the first of site m. Dividing by the span
    // of petal 0 leaves the factor alone, whatever length the sweep gives.
    EXPECT_NEAR(span(m * 12) / span(0), factors[m], 1e-9) << "site " << m;
  }
}

}  // namespace
}  // namespace verdanix::flower
