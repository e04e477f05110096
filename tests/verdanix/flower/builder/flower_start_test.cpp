/*
 * Tests the values derived from the settings before any part is built: detail factors, sampled
 * profiles, plant counts, grass size and disc radii. Some tests call DetailFactor, SampleProfile
 * or CountPlants directly; the others fill a FlowerSettings, pass it to StartFlowerBuild and read
 * the FlowerStart it returns. Detail and profiles are held per part there and are looked up
 * through Index.
 */
#include "flower/builder/flower_start.h"

#include <gtest/gtest.h>

#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// The rows fit m = (level - threshold) / (1 - threshold), held between 0 and 1, followed by a
// smooth step m * m * (3 - 2m). A threshold of 1 would make the divisor 0, and the factor expected
// there is 0. Above 1 the range runs backwards, so with threshold 1.2 a level of 1.0 gives full
// detail although it lies below the threshold.
TEST_F(FlowerBuilderTest, DetailFactorsFollowTheThresholdAndGain) {
  struct Case {
    double level, threshold, gain, factor;
  };
  const Case cases[] = {
      {1.0, 0.0, 1.0, 1.0},                         // full detail
      {0.75, 0.5, 1.0, 0.5},                        // m = 0.5, smooth step of 0.5
      {1.0, 1.0, 1.0, 0.0},                         // empty input range
      {0.3, 1.0, 1.0, 0.0},                         // empty input range at any level
      {0.4, 0.5, 1.0, 0.0},                         // at or below the threshold
      {0.5, 0.5, 1.0, 0.0},  {1.0, 1.2, 1.0, 1.0},  // reversed range: 1.0 maps to m = 1
      {1.3, 1.2, 1.0, 0.0},                         // and above 1.2 to m = 0
      {0.75, 0.5, 2.0, 1.0},                        // gain 2 reaches 1 at m = 0.5
      {1.0, 0.0, 0.5, 0.5},                         // gain 0.5 never passes SmoothStep(0.5)
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(DetailFactor(c.level, c.threshold, c.gain), c.factor)
        << c.level << " " << c.threshold << " " << c.gain;
  }
}

TEST_F(FlowerBuilderTest, StigmaPartsTakeTheMappedDetailWithoutSmoothStep) {
  FlowerSettings s;
  s.global.detailLevel = 0.6;
  s[Part::kStigma].detailThreshold = 0.5;
  s[Part::kBranchStigma].detailThreshold = 0.4;
  s[Part::kPetal].detailThreshold = 0.5;
  s[Part::kPetal].detailGain = 1.0;
  const FlowerStart start = StartFlowerBuild(s);
  EXPECT_NEAR(start.detail[Index(Part::kStigma)], 0.2, 1e-12);
  EXPECT_NEAR(start.detail[Index(Part::kBranchStigma)], 0.4, 1e-12);
  // The petal has the same threshold as the stigma and so the same m of 0.2, but the smooth step
  // brings it down to 0.104.
  EXPECT_NEAR(start.detail[Index(Part::kPetal)], 0.2 * 0.2 * (3 - 0.4), 1e-12);
}

TEST_F(FlowerBuilderTest, TenSegmentsGiveElevenProfileSamplesAtSinglePrecisionSteps) {
  auto line = std::make_shared<host::SplineData>();  // the straight curve y = x
  const host::FloatArray samples = SampleProfile(line, 11);
  ASSERT_EQ(samples.Count(), 11);
  for (int i = 0; i <= 10; ++i) {
    // The step is divided in single precision and then widened. For i = 1 that differs from the
    // double 0.1 by about 1.5e-9, which the 1e-12 tolerance would catch.
    EXPECT_NEAR(samples[i], static_cast<double>(static_cast<float>(i) / 10.0f), 1e-12) << i;
  }
  EXPECT_EQ(samples[0], 0.0);
  EXPECT_EQ(samples[10], 1.0);
}

TEST_F(FlowerBuilderTest, MissingCurvesAndSingleSamplesStayDefined) {
  const host::FloatArray missing = SampleProfile(nullptr, 4);
  ASSERT_EQ(missing.Count(), 4);
  for (double v : missing) EXPECT_EQ(v, 1.0);
  auto line = std::make_shared<host::SplineData>();
  // With one sample there are no segments to divide by, so i / (count - 1) would be 0 / 0.
  const host::FloatArray single = SampleProfile(line, 1);
  ASSERT_EQ(single.Count(), 1);
  EXPECT_EQ(single[0], 0.0) << "one point is sampled at t = 0";
  EXPECT_EQ(SampleProfile(line, 0).Count(), 0);
}

// Every part switched on has its profile sampled at its spine points; a part switched off, which builds
// nothing, has none.
TEST_F(FlowerBuilderTest, ProfilesAreSampledForThePartsSwitchedOn) {
  FlowerSettings s;
  const auto line = std::make_shared<host::SplineData>();
  // These structs are filled by position, so the order of their members matters: the first value
  // is the switch and the second the segment count. Four segments give the leaf 5 samples, and two
  // give the grass 3.
  s[Part::kLeaf] = {true, 4, 2, 0, 0.0, 1.0, {}, line};
  s[Part::kPetal] = {false, 6, 2, 0, 0.0, 1.0, {}, line};
  s[Part::kGrass] = {true, 2, 1, 0, 0.0, 1.0, {}, nullptr};
  const FlowerStart start = StartFlowerBuild(s);
  const host::FloatArray& leaf = start.profiles[Index(Part::kLeaf)];
  ASSERT_EQ(leaf.Count(), 5);
  EXPECT_EQ(leaf[4], 1.0);
  EXPECT_EQ(leaf[2], 0.5);
  EXPECT_EQ(start.profiles[Index(Part::kGrass)].Count(), 3) << "no curve: a sample of 1 at every point";
  EXPECT_EQ(start.profiles[Index(Part::kPetal)].Count(), 0);
}

// In the first row 30 x 2 x 3 gives 180 blades, which at 30 per plant are 6 grass plants, and 4 x
// 5 gives 20 stem plants. The fifth row multiplies to 8e27, past 64 bits, while the sixth makes
// only 1e9 and is still out of range, so the ceiling matters as well as overflow.
TEST_F(FlowerBuilderTest, PlantCountsGuardZeroNegativeAndHugeCounts) {
  struct Case {
    std::int32_t count, multiplier, render, stems, stemMultiplier;
    std::int64_t blades, grassPlants, stemPlants;
    bool inRange;
  };
  const Case cases[] = {
      {30, 2, 3, 4, 5, 180, 6, 20, true},
      {0, 2, 3, 4, 5, 0, 0, 20, true},  // no blades per plant: no grass plants, nothing divided by 0
      {-3, 2, 3, 0, 5, 0, 0, 0, true},
      {30, -2, 3, 4, -5, 0, 0, 0, true},
      {2000000000, 2000000000, 2000000000, 1, 1, 0, 0, 1, false},
      {1000, 1000, 1000, 1, 1, 0, 0, 1, false},
      {1, 1, 1, 2000000, 1, 1, 1, 2000000, false},
  };
  for (const Case& c : cases) {
    GlobalSettings g;
    g.count = c.count;
    g.countMultiplier = c.multiplier;
    g.renderCountMultiplier = c.render;
    g.stemPlantCount = c.stems;
    g.renderStemPlantMultiplier = c.stemMultiplier;
    const FlowerCounts counts = CountPlants(g);
    EXPECT_EQ(counts.inRange, c.inRange) << c.count;
    // Checked before the skip below, so it holds for rows out of range too: 2000000 stem plants
    // are reported as they are, not cut to the ceiling.
    EXPECT_EQ(counts.stemPlants, c.stemPlants) << c.count;
    if (!c.inRange) continue;  // the counts past a ceiling are not used
    EXPECT_EQ(counts.grassBladeTotal, c.blades) << c.count;
    EXPECT_EQ(counts.grassPlants, c.grassPlants) << c.count;
  }
}

TEST_F(FlowerBuilderTest, DistributionModeScalesTheGrassSizeAndDiscRadiiHaveALowerBound) {
  FlowerSettings s;
  s.grass.size = 3.0;
  s.global.scale = 2.0;
  s.global.grassDiscRadius = 0.0;
  s.global.stemDiscRadius = 0.5;
  EXPECT_EQ(StartFlowerBuild(s).grassSize, 3.0);
  // The global scale of 2 reaches the grass size only with this switch on, taking it from 3 to 6.
  // The radius of 0 is raised to 0.01, while 0.5 is above that bound and stays.
  s.distribution.useObject = true;
  const FlowerStart start = StartFlowerBuild(s);
  EXPECT_EQ(start.grassSize, 6.0);
  EXPECT_EQ(start.grassDiscRadius, 0.01);
  EXPECT_EQ(start.stemDiscRadius, 0.5);
}

}  // namespace
}  // namespace verdanix::flower
