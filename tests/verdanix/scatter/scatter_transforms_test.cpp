// Clone transforms and child choice of the scatter: the grow ramp, sizes, offsets and frames, the
// quantised child choice and the preview colours.
#include "scatter/scatter_transforms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "host/allocator.h"
#include "host/colour.h"
#include "scatter/scatter_child_choice.h"
#include "scatter/scatter_filters.h"
#include "scatter_fixture.h"

namespace verdanix {
namespace {

using host::Vector;

class ScatterTransforms : public ScatterFixture {
 protected:
  void SetUp() override {
    ScatterFixture::SetUp();
    settings_.displayColor = {100.0 / 255.0, 140.0 / 255.0, 40.0 / 255.0};
    settings_.displayChildShade = 0.5;
    settings_.childMode = SCATTER_CHILD_NOISE;
    settings_.rotationVariation = {0, 500, 0};
    inputs_.settings = &settings_;
    inputs_.childCount = 1;
  }
  // Places clones for candidates on flat ground facing +Y, all kept, grow 1.
  const ScatterClones& Place(std::size_t count) {
    candidates_ = {};
    for (std::size_t i = 0; i < count; ++i)
      candidates_.Append({double(i) * 10, 0, 0}, {double(i) * 10, 0, 0}, {0, 1, 0}, 0);
    const ScatterKeepData keep = StartScatterKeepData(count, 1);
    clones_ = PlaceScatterClones(inputs_, candidates_, keep, ScatterList<double>(count, 1.0));
    return clones_;
  }

  ScatterSettings settings_;
  ScatterInputs inputs_;
  ScatterCandidates candidates_;
  ScatterClones clones_;
};

TEST_F(ScatterTransforms, PlacingStopsAtTheFirstCloneTheArraysRefuse) {
  for (std::size_t i = 0; i < 20; ++i) candidates_.Append({double(i), 0, 0}, {double(i), 0, 0}, {0, 1, 0}, 0);
  const ScatterKeepData keep = StartScatterKeepData(20, 1);
  // Room for eight matrices at most: the room for all twenty is refused, and so is the growth the ninth
  // clone needs.
  host::FailAllocationsLargerThan(8 * sizeof(host::Matrix));
  const ScatterClones refused = PlaceScatterClones(inputs_, candidates_, keep, ScatterList<double>(20, 1.0));
  host::FailAllocationsLargerThan(0);
  EXPECT_FALSE(refused.complete);
  EXPECT_EQ(refused.Count(), 8);
  EXPECT_EQ(refused.childIndex.Count(), 8);
  EXPECT_EQ(refused.colours.Count(), 8);
  const ScatterClones placed = PlaceScatterClones(inputs_, candidates_, keep, ScatterList<double>(20, 1.0));
  EXPECT_TRUE(placed.complete);
  EXPECT_EQ(placed.Count(), 20);
  for (std::int64_t i = 0; i < refused.Count(); ++i) EXPECT_EQ(refused.matrices[i], placed.matrices[i]) << i;
}

TEST_F(ScatterTransforms, TheCloneArraysAreMadeToTheKeptCountAtOnce) {
  for (std::size_t i = 0; i < 20; ++i) candidates_.Append({double(i), 0, 0}, {double(i), 0, 0}, {0, 1, 0}, 0);
  ScatterKeepData keep = StartScatterKeepData(20, 1);
  for (std::size_t i = 0; i < 20; i += 3) keep.keep[i] = 0;
  const auto kept = std::count(keep.keep.begin(), keep.keep.end(), 1);
  const ScatterClones clones = PlaceScatterClones(inputs_, candidates_, keep, ScatterList<double>(20, 1.0));
  ASSERT_TRUE(clones.complete);
  EXPECT_EQ(clones.Count(), kept);
  // Grown by doubling they would hold room for 16 or 32.
  EXPECT_EQ(clones.matrices.Capacity(), kept);
  EXPECT_EQ(clones.childIndex.Capacity(), kept);
  EXPECT_EQ(clones.colours.Capacity(), kept);
}

TEST_F(ScatterTransforms, SegmentFractionsFillTheCandidatesInOrder) {
  settings_.grow = 0.5;
  EXPECT_EQ(ScatterGrowRamp(settings_, 10), (ScatterList<double>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
  settings_.grow = 0.25;
  EXPECT_EQ(ScatterGrowRamp(settings_, 10), (ScatterList<double>{1, 1, 0.5, 0, 0, 0, 0, 0, 0, 0}));
  shapeworks::testing::ForgetShapeworksTable();
  host::ResetRegistry();  // the library is gone: every factor is 1
  EXPECT_EQ(ScatterGrowRamp(settings_, 3), (ScatterList<double>{1, 1, 1}));
}

TEST_F(ScatterTransforms, WithTheDefaultsAClonesYAxisIsTheNormalAndItsSizeOne) {
  const std::unique_ptr<host::Noise> noise = host::AllocNoise(1234);
  inputs_.noise = noise.get();
  settings_.scale = 1.0;
  const ScatterClones& s = Place(5);
  ASSERT_EQ(s.Count(), 5);
  for (const host::Matrix& m : s.matrices) {
    ExpectNear(m.yAxis, {0, 1, 0}, 1e-6);  // up to the library frame's single-precision turn
    EXPECT_NEAR(host::Length(m.xAxis), 1.0, 1e-6);
    EXPECT_NEAR(m.offset.y, 0.0, 1e-12);
  }
  EXPECT_DOUBLE_EQ(s.matrices[3].offset.x, 30.0);
}

TEST_F(ScatterTransforms, ScaleVariationOneGivesSizeZeroAtMinusOneAndTwoAtPlusOne) {
  // Without noise the variation value is (0 - 0.5) x 2 = -1.
  settings_.scale = 1.0;
  settings_.scaleVariation = 1.0;
  EXPECT_NEAR(host::Length(Place(1).matrices[0].yAxis), 0.0, 1e-12);
  settings_.scaleVariationPositive = true;  // |s| = 1
  EXPECT_NEAR(host::Length(Place(1).matrices[0].yAxis), 2.0, 1e-6);
  settings_.scaleYOnly = true;
  const host::Matrix m = Place(1).matrices[0];
  EXPECT_NEAR(host::Length(m.yAxis), 2.0, 1e-6);
  EXPECT_NEAR(host::Length(m.xAxis), 1.0, 1e-6);
}

TEST_F(ScatterTransforms, AnOffsetLiftsAlongTheClonesAxisAndDoesNotGrowWithItsSize) {
  settings_.scale = 3.0;
  settings_.positionOffset = {0, 10, 0};
  EXPECT_NEAR(Place(1).matrices[0].offset.y, 10.0, 1e-9);
  settings_.rotation = {90, 0, 0};  // tipped about its own X: the lift runs along the old -Z
  const host::Matrix m = Place(1).matrices[0];
  EXPECT_NEAR(host::Length(m.offset - Vector{0, 0, 0}), 10.0, 1e-9);
  EXPECT_NEAR(m.offset.y, 0.0, 1e-6);
}

TEST_F(ScatterTransforms, RadialAlignmentPointsAwayFromTheOrigin) {
  settings_.scale = 1.0;
  settings_.alignRadial = true;
  candidates_ = {};
  ScatterCandidates c;
  c.Append({0, 0, 50}, {}, {0, 1, 0}, 0);
  const ScatterKeepData keep = StartScatterKeepData(1, 1);
  const ScatterClones clones = PlaceScatterClones(inputs_, c, keep, {1.0});
  ExpectNear(host::Normalize(clones.matrices[0].yAxis), {0, 0, 1}, 1e-6);
}

TEST_F(ScatterTransforms, ThreeChildrenSplitTheSelectionValueAtHundredthSteps) {
  const std::pair<double, std::int32_t> cases[] = {{0.32, 0}, {0.33, 1}, {0.65, 1}, {0.66, 2}, {1.0, 2}, {0.0, 0}};
  for (const auto& [v, child] : cases) EXPECT_EQ(QuantiseScatterChild(v, 3), child) << v;
  EXPECT_EQ(QuantiseScatterChild(0.84, 7), 6);
  EXPECT_EQ(QuantiseScatterChild(0.83, 7), 5);
  EXPECT_EQ(QuantiseScatterChild(0.5, 150), 50);  // more than 100 children: one step each
  EXPECT_EQ(QuantiseScatterChild(1.0, 150), 100);
}

TEST_F(ScatterTransforms, ChildShadesBrightenTheDisplayColourByAnEighthPerChildOfFour) {
  inputs_.childCount = 4;
  const ScatterChildChooser chooser(inputs_);
  const double factors[] = {1.0, 1.125, 1.25, 1.375};
  for (std::int32_t child = 0; child < 4; ++child) {
    ExpectNear(chooser.Colour(child, 0.7), settings_.displayColor * factors[child], 1e-12);
  }
  settings_.displayHueVariation = 0.5;
  const Vector turned = chooser.Colour(0, 0.5);
  EXPECT_NEAR(host::RgbToHsv(turned).x, std::fmod(host::RgbToHsv(settings_.displayColor).x + 0.25, 1.0), 1e-12);
}

TEST_F(ScatterTransforms, BlendOneGivesEveryCloneTheTargetAndDistanceModeIsNotWrapped) {
  inputs_.childCount = 3;
  settings_.childBlend = 1.0;
  settings_.childBlendTarget = 0.7;
  ScatterChildChooser blended(inputs_);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(blended.Choose({i * 13.0, 0, 0}, {}), 2);

  settings_.childBlend = 0.0;
  settings_.childMode = SCATTER_CHILD_BY_DISTANCE;
  settings_.childDistanceMin = 100.0;
  settings_.childDistanceMax = 1000.0;
  host::BaseObject reference(host::HOST_NULL_OBJECT);
  inputs_.referenceObject = &reference;
  ScatterChildChooser byDistance(inputs_);
  // Without noise both noise terms are (0 - 0.5) x 2 = -1 at weight 0.
  EXPECT_EQ(byDistance.Choose({}, {50, 0, 0}), 0);
  EXPECT_EQ(byDistance.Choose({}, {5000, 0, 0}), 2);
  EXPECT_EQ(byDistance.Choose({}, {550, 0, 0}), 1);
}

TEST_F(ScatterTransforms, WithoutAReferenceTheDistanceModeCarriesThePreviousChildStartingAtZero) {
  inputs_.childCount = 3;
  settings_.childMode = SCATTER_CHILD_BY_DISTANCE;
  ScatterChildChooser chooser(inputs_);
  EXPECT_EQ(chooser.Choose({}, {}), 0);
  EXPECT_EQ(chooser.Choose({}, {}), 0);
}

// Clone after clone, each colour is the shade of its child and hue turn, also where the chooser gives a
// colour again for the same child: turns of +0 and -0 (no hue variation, jitters of either sign) and
// turns that change from clone to clone.
TEST_F(ScatterTransforms, EveryCloneColourIsTheShadeOfItsChildAndTurn) {
  inputs_.childCount = 3;
  settings_.displayColor = {0.8, 0.2, 0.0};  // hue 0: a turn of -0 and one of +0 meet at the wrap
  const std::pair<std::int32_t, double> clones[] = {{0, 0.7},  {0, -0.7}, {1, 0.7},  {0, 0.7},  {2, -0.2},
                                                    {2, -0.2}, {1, 0.0},  {1, -0.0}, {-1, 0.3}, {0, 0.25}};
  for (const double variation : {0.0, 0.4}) {
    settings_.displayHueVariation = variation;
    const ScatterChildChooser chooser(inputs_);
    for (const auto& [child, jitter] : clones) {
      const Vector expected =
          ShadeScatterColour(settings_.displayColor, child * settings_.displayChildShade / 3 + 1.0, variation * jitter);
      const Vector colour = chooser.Colour(child, jitter);
      EXPECT_EQ(std::memcmp(&colour, &expected, sizeof colour), 0)
          << "child " << child << " jitter " << jitter << " variation " << variation;
    }
  }
}

// The choice reads its noises only where they can move the child: never with one child or none, the
// pattern and detail in noise mode, each elsewhere only when weighted.
TEST_F(ScatterTransforms, TheChoiceReadsANoiseOnlyWhereItCanMoveTheChild) {
  struct Case {
    std::int32_t children;
    std::int32_t mode;
    double noiseAmount, detailAmount;
    bool pattern, detail;
  };
  const Case cases[] = {
      {0, SCATTER_CHILD_NOISE, 0.0, 0.0, false, false},     {1, SCATTER_CHILD_NOISE, 0.5, 0.5, false, false},
      {2, SCATTER_CHILD_NOISE, 0.0, 0.0, true, true},       {4, SCATTER_CHILD_LINEAR, 0.0, 0.0, false, false},
      {4, SCATTER_CHILD_LINEAR, 0.3, 0.0, true, false},     {4, SCATTER_CHILD_RADIAL, 0.0, -0.1, false, true},
      {3, SCATTER_CHILD_BY_DISTANCE, 0.2, 0.2, true, true},
  };
  for (const Case& c : cases) {
    inputs_.childCount = c.children;
    settings_.childMode = c.mode;
    settings_.childNoiseAmount = c.noiseAmount;
    settings_.childDetailAmount = c.detailAmount;
    const ScatterChildChooser chooser(inputs_);
    EXPECT_EQ(chooser.ReadsPattern(), c.pattern) << c.children << " children, mode " << c.mode;
    EXPECT_EQ(chooser.ReadsDetail(), c.detail) << c.children << " children, mode " << c.mode;
  }
  // With one child or none, any noise chooses the same.
  for (const std::int32_t children : {0, 1}) {
    inputs_.childCount = children;
    settings_.childMode = SCATTER_CHILD_NOISE;
    ScatterChildChooser chooser(inputs_);
    for (const double raw : {0.0, 0.31, 0.5, 0.69, 1.0}) {
      EXPECT_EQ(chooser.ChooseWithNoise({}, {}, raw, raw), QuantiseScatterChild(raw, children)) << raw;
    }
  }
}

}  // namespace
}  // namespace verdanix
