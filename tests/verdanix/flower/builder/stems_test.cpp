/*
 * Checks the stem stage and the blade stage that feeds on it. Blade places are first tested as
 * bare spine indices, then a one-stem flower is built and its rings, points and polygons are
 * counted. BuildStems must run before BuildStemBlades, because the blades grow on the frames it
 * records. Both append to the same point list, so the totals also show what each stage added.
 */
#include "flower/builder/stems.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "flower/builder/stem_blades.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// S is the number of spine points, so a usable index lies in 0 to S - 1. The copy into a standard
// vector lets a test compare with a literal list.
std::vector<std::int32_t> Indices(const BladeSettings& blade, std::int32_t S) {
  const host::IntArray indices = BladeIndices(blade, S);
  return {indices.begin(), indices.end()};
}

TEST_F(FlowerBuilderTest, BladePlacementAlongAStem) {
  BladeSettings blade;
  blade.placementExponent = 1.0;
  blade.perStem = 1;
  blade.placementEnd = 0.2;
  // 21 x 0.2 = 4.2, which truncates to 4.
  EXPECT_EQ(Indices(blade, 21), std::vector<std::int32_t>{4}) << "one blade at trunc(S x end)";
  blade.perStem = 0;
  EXPECT_TRUE(Indices(blade, 21).empty());
  blade.perStem = -2;
  EXPECT_TRUE(Indices(blade, 21).empty());
  blade.perStem = 5;
  blade.placementEnd = 0.0;
  // Five blades divide the stem into four steps of 21 / 4 = 5.25: 0, 5.25, 10.5, 15.75 and 21,
  // truncated, with 21 brought back to 20.
  EXPECT_EQ(Indices(blade, 21), (std::vector<std::int32_t>{0, 5, 10, 15, 20})) << "the last capped at S - 1";
  blade.placementExponent = 2.0;
  // The fractions are squared before scaling: 21 x (1/4, 2/4, 3/4) squared gives 1.3, 5.25 and
  // 11.8.
  EXPECT_EQ(Indices(blade, 21), (std::vector<std::int32_t>{0, 1, 5, 11, 20})) << "crowding toward the base";
}

TEST_F(FlowerBuilderTest, BladePlacementKeepsEveryIndexOnTheStem) {
  BladeSettings blade;
  blade.perStem = 4;
  // Not a number, as a damaged preset file may hold, counts as 0 (it once made 21 - INT_MIN).
  const double nan = std::nan("");
  // Ends and starts lie below, inside and above the range 0 to 1, and some pairs have the start
  // past the end. Only the bounds are checked, since an index outside them would read past the
  // spine.
  for (double end : {-3.0, 0.5, 5.0, nan}) {
    for (double start : {-1.0, 0.3, 8.0, nan}) {
      for (double exponent : {-2.0, 0.0, 1.0}) {
        blade.placementEnd = end;
        blade.placementStart = start;
        blade.placementExponent = exponent;
        for (std::int32_t idx : Indices(blade, 11)) {
          EXPECT_GE(idx, 0) << end << " " << start << " " << exponent;
          EXPECT_LE(idx, 10) << end << " " << start << " " << exponent;
        }
      }
    }
  }
}

// Detail level and gain are both 1, so the segment and side counts below reach the builder
// unscaled and the expected sizes can be worked out by hand.
FlowerSettings OneStem() {
  FlowerSettings s;
  s.global.detailLevel = 1.0;
  s.global.stemPlantCount = 1;
  s.global.renderStemPlantMultiplier = 1;
  PartSettings& stem = s[Part::kStem];
  stem.enabled = true;
  stem.segments = 20;
  stem.sides = 4;
  stem.detailGain = 1.0;
  s.stem.length = 100.0;
  s.stem.radius = 1.0;
  s.stem.noiseScale = 100.0;
  s.blade.perStem = 3;
  s.blade.placementExponent = 1.0;
  return s;
}

TEST_F(FlowerBuilderTest, AStemOfTwentySegmentsAndFourSidesMakesTwentyTwoRings) {
  const FlowerSettings s = OneStem();
  const FlowerStart start = StartFlowerBuild(s);
  const PlantSet plants = PlaceOnDisc(1, 0.01, 0.0);
  const BuildNoise noise(host::AllocNoise(1));
  host::PointList points;
  const StemField stems = BuildStems(s, start, plants, noise, {}, points);
  EXPECT_EQ(stems.built, 1);
  // 20 segments give 21 spine points, and the mesh has one ring more. 22 rings of 4 points make 88
  // points, and the 21 gaps of 4 quads make 84 polygons.
  EXPECT_EQ(stems.block.rows, 22);
  EXPECT_EQ(stems.block.columns, 4);
  EXPECT_EQ(stems.block.pointCount, 88);
  EXPECT_EQ(stems.block.PolygonCount(), 84);
  EXPECT_EQ(PointCount(points), 88);
  EXPECT_EQ(stems.spines.Count(), 21);
  EXPECT_EQ(stems.bladeFrames.Count(), 3) << "blades are recorded also with the stem blades off";
  EXPECT_NEAR(stems.tops[0].y, 100.0 * 20 / 21, 1e-9) << "a straight upright stem ends at L (S - 1) / S";
  EXPECT_EQ(stems.gusts.Count(), 1);

  FlowerSettings off = s;
  off[Part::kStem].enabled = false;
  host::PointList none;
  EXPECT_FALSE(BuildStems(off, start, plants, noise, {}, none).Present());
  EXPECT_EQ(PointCount(none), 0);
}

TEST_F(FlowerBuilderTest, StemBladesGrowOnTheRecordedPlacesOnlyWhenSwitchedOn) {
  FlowerSettings s = OneStem();
  s[Part::kBlade].segments = 4;
  s[Part::kBlade].widthSegments = 1;
  s[Part::kBlade].detailGain = 1.0;
  s.blade.size = 1.0;
  s.blade.length = 10.0;
  s.blade.width = 1.0;
  s.blade.look.noiseScale = 100.0;
  const FlowerStart start = StartFlowerBuild(s);
  const PlantSet plants = PlaceOnDisc(1, 0.01, 0.0);
  const BuildNoise noise(host::AllocNoise(1));
  host::PointList points;
  const StemField stems = BuildStems(s, start, plants, noise, {}, points);
  const StemBlades off = BuildStemBlades(s, start, stems, noise, {}, points);
  EXPECT_EQ(off.block.instances, 0) << "stem blades off";
  EXPECT_EQ(off.frames.Count(), 0);
  // The start values and the stems made while blades were off are used again, so only the switch
  // and the tilt differ from the call above.
  s[Part::kBlade].enabled = true;
  s.blade.tilt = 30.0;
  const StemBlades blades = BuildStemBlades(s, start, stems, noise, {}, points);
  EXPECT_EQ(blades.block.instances, 3);
  EXPECT_EQ(blades.block.PolygonCount(), 3 * 2 * 4 * 1);
  // The 88 stem points stay, the switched-off call added none, and each blade adds 5 rows of 3
  // points.
  EXPECT_EQ(PointCount(points), 88 + 3 * 15);
  // Each blade's frame is its recorded place's frame turned about the stem and tilted: the same axes'
  // lengths, another direction.
  ASSERT_EQ(blades.frames.Count(), 3);
  for (std::int64_t b = 0; b < 3; ++b) {
    const host::Matrix& recorded = stems.bladeFrames[b];
    const host::Matrix& built = blades.frames[b];
    EXPECT_NEAR(host::Length(built.yAxis), host::Length(recorded.yAxis), 1e-9) << b;
    // Tilting a unit axis by 30 degrees moves its tip by 2 sin 15 degrees, about 0.52, well clear
    // of 0.1.
    EXPECT_GT(host::Length(built.yAxis - recorded.yAxis), 0.1) << b;
  }
}

}  // namespace
}  // namespace verdanix::flower
