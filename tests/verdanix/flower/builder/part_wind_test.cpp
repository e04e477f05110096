// The part wind's values, worked out here from its formulas with the host noise sampled directly: the
// gust, the bend that grows with the cube of the place along the spine, and the travelling wave, in the
// ordinary mode and in the periodic mode with its blend over the last quarter of the period.
#include "portable_math/portable_math.h"
#include "flower/builder/part_wind.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "flower/builder/branch_wind.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

constexpr std::uint32_t kSeed = 4242;
constexpr std::int64_t kSpinePoints = 4;
constexpr WindConstants kConstants{200.0, 50.0};
constexpr std::int32_t kPeriod = 40;

// The place of point i along the spine: a fraction formed in single precision.
double Place(std::int64_t i) { return static_cast<float>(i) / static_cast<float>(kSpinePoints - 1); }

// Compares within `tolerance` times the expected vector's size (at least 1).
host::Vector ExpectNearVector(const host::Vector& actual, const host::Vector& expected, double tolerance) {
  const double bound = tolerance * std::max(1.0, host::Length(expected));
  EXPECT_NEAR(actual.x, expected.x, bound);
  EXPECT_NEAR(actual.y, expected.y, bound);
  EXPECT_NEAR(actual.z, expected.z, bound);
  return actual;
}

class PartWind : public FlowerBuilderTest {
 protected:
  PartWind() {
    wind.animate = true;
    wind.speed = 0.8;
    wind.strength = 1.5;
    wind.wavePhaseStep = 0.25;
    wind.gustContrast = 0.6;
    wind.gustOffset = 3.0;
    wind.gustScale = 40.0;
    wind.altPeriod = kPeriod;
    part.enabled = true;
    part.factor = 1.2;
    part.bend = 0.6;
    part.wave = 0.4;
    part.waveFrequency = 3.0;
    part.waveSpeed = 2.0;
    instance.phaseIndex = 2.0;
    instance.gust = 0.7;
    instance.ordinaryFirst = {1, 2, 0};
    instance.ordinarySecond = {0, 2, 1};
    instance.periodicFirst = {1, 2, 123};
    instance.periodicSecond = {123, 2, 1};
    clock.windTime = 1.3;
    clock.frame = 7;
  }

  // How far the wind moves each point of a spine of kSpinePoints points.
  std::vector<host::Vector> Offsets() const {
    std::vector<host::Vector> spine(kSpinePoints);
    const BuildNoise noise(host::AllocNoise(kSeed));
    ApplyPartWind(spine, wind, part, kConstants, kDetail, instance, clock, noise);
    return spine;
  }

  // A sample of the wind noise (type 22), taken here without the builder.
  double WindNoise(const host::Vector& p, double time, double octaves, std::int32_t repeat) const {
    return reference_->Sample(22, false, p, time, octaves, false, 0.0, 0.0, repeat);
  }
  double FirstSample() const {
    return wind.altMode ? WindNoise(instance.periodicFirst, clock.frame * 4.0 / kPeriod, 1.0, 3)
                        : WindNoise(instance.ordinaryFirst, -part.waveSpeed * clock.windTime / 10.0, 5.0, 0);
  }
  double SecondSample() const {
    return wind.altMode ? WindNoise(instance.periodicSecond, clock.frame * 4.0 / kPeriod, 1.0, 3)
                        : WindNoise(instance.ordinarySecond, -part.waveSpeed * clock.windTime / 10.0, 5.0, 0);
  }

  // The bend of point i with the direction 0: (q1 B, 0.5 q1 B, 2 (q2 - 0.5) B), B = t^3 A DF speed g.
  host::Vector ExpectedBend(std::int64_t i) const {
    const double t = Place(i);
    const double A = part.factor * kConstants.bend * part.bend * wind.strength;
    const double B = t * t * t * A * kDetail * wind.speed * instance.gust;
    const double q1 = FirstSample();
    return {q1 * B, 0.5 * q1 * B, 2.0 * (SecondSample() - 0.5) * B};
  }
  double WavePhase(double t, double frame) const {
    return wind.altMode ? t * part.waveFrequency - frame * 0.3 * part.waveSpeed + instance.phaseIndex * wind.wavePhaseStep
                        : t * part.waveFrequency - part.waveSpeed * clock.windTime + instance.phaseIndex * wind.wavePhaseStep;
  }
  // The wave vector of point i before its scale: the periodic mode blends toward the wave one period earlier.
  host::Vector WaveVector(std::int64_t i, double blend) const {
    const double t = Place(i);
    const double now = WavePhase(t, clock.frame);
    const double before = WavePhase(t, clock.frame - kPeriod);
    return {portable::Cos(now) + (portable::Cos(before) - portable::Cos(now)) * blend, 0.0,
            0.3 * (portable::Sin(now) + (portable::Sin(before) - portable::Sin(now)) * blend)};
  }
  // The scale of the wave vector of point i: wave factor x W x t^2 x q1, W = factor x strength x wave x g.
  double WaveScale(std::int64_t i) const {
    const double t = Place(i);
    const double W = part.factor * wind.strength * part.wave * instance.gust;
    return kConstants.waveFactor * W * t * t * FirstSample();
  }

  static constexpr double kDetail = 0.9;
  WindSettings wind;
  PartWindSettings part;
  WindInstance instance;
  WindClock clock;
  std::unique_ptr<host::Noise> reference_ = host::AllocNoise(kSeed);
};

TEST_F(PartWind, WithoutStrengthNothingMovesInEitherMode) {
  wind.strength = 0.0;
  for (const bool periodic : {false, true}) {
    wind.altMode = periodic;
    for (const host::Vector& offset : Offsets()) EXPECT_EQ(offset, (host::Vector{})) << "periodic " << periodic;
  }
}

TEST_F(PartWind, TheBendGrowsWithTheCubeOfThePlaceAlongTheSpine) {
  part.wave = 0.0;
  for (const bool periodic : {false, true}) {
    SCOPED_TRACE(periodic ? "periodic" : "ordinary");
    wind.altMode = periodic;
    const std::vector<host::Vector> offsets = Offsets();
    const host::Vector tip = ExpectNearVector(offsets.back(), ExpectedBend(kSpinePoints - 1), 1e-12);
    ASSERT_GT(host::Length(tip), 0.1);
    EXPECT_EQ(offsets.front(), (host::Vector{})) << "the base stays";
    for (std::int64_t i = 1; i < kSpinePoints; ++i) {
      const double t = Place(i);
      ExpectNearVector(offsets[i], tip * (t * t * t), 1e-12);
    }
  }
}

TEST_F(PartWind, TheBendTurnsByTheInstanceDirectionAboutTheUpAxis) {
  part.wave = 0.0;
  instance.direction = 90.0;
  const host::Vector bend = ExpectedBend(kSpinePoints - 1);
  // Ry(90 degrees) maps (x, y, z) to (-z, y, x); degrees become radians by a single-precision factor.
  ExpectNearVector(Offsets().back(), {-bend.z, bend.y, bend.x}, 1e-6 * host::Length(bend));
}

TEST_F(PartWind, TheOrdinaryWaveTravelsWithTheWindTime) {
  part.bend = 0.0;
  for (const double windTime : {0.0, 1.3, 4.75}) {
    SCOPED_TRACE(windTime);
    clock.windTime = windTime;
    const std::vector<host::Vector> offsets = Offsets();
    for (std::int64_t i = 0; i < kSpinePoints; ++i) {
      ExpectNearVector(offsets[i], WaveVector(i, 0.0) * WaveScale(i), 1e-12);
    }
  }
}

TEST_F(PartWind, ThePeriodicWaveBlendsOverTheLastQuarterOfThePeriod) {
  part.bend = 0.0;
  wind.altMode = true;
  struct Case {
    std::int32_t frame;
    double blend;
  };
  const Case cases[] = {{0, 0.0}, {29, 0.0}, {30, 0.0}, {35, 0.5}, {38, 0.8}, {40, 1.0}, {47, 1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    clock.frame = c.frame;
    const std::vector<host::Vector> offsets = Offsets();
    for (std::int64_t i = 0; i < kSpinePoints; ++i) {
      ExpectNearVector(offsets[i], WaveVector(i, c.blend) * WaveScale(i), 1e-12);
    }
  }
  // The wave vector alone (the noise scale aside) at the end of the period is the one of frame 0.
  const auto waveAt = [&](std::int32_t frame) {
    clock.frame = frame;
    return Offsets().back() / WaveScale(kSpinePoints - 1);
  };
  ExpectNearVector(waveAt(kPeriod), waveAt(0), 1e-12);
  EXPECT_GT(host::Length(waveAt(kPeriod - 1) - waveAt(kPeriod)), 1e-3) << "the frame before still moves";
}

TEST_F(PartWind, TheGustFollowsTheNoiseAtTheShiftedScaledPosition) {
  const host::Vector positions[] = {{0, 0, 0}, {12, 0, -7}, {-30, 5, 44}, {150, 0, 3}};
  for (const double contrast : {0.0, 0.6, 1.0}) {
    wind.gustContrast = contrast;
    for (const host::Vector& p : positions) {
      const host::Vector shifted = (p + host::Vector{wind.gustOffset, 0, 0}) / wind.gustScale;
      const double n = reference_->Sample(21, false, shifted, 0.0, 2.0, false, 0.0, 0.0, 0);
      const double c = std::clamp((n - 0.3) / 0.4, 0.0, 1.0);
      const BuildNoise noise(host::AllocNoise(kSeed));
      EXPECT_NEAR(GustAt(wind, noise, p), 1.0 + (c * c * c - 1.0) * contrast, 1e-14) << contrast;
    }
  }
  wind.gustScale = 0.0;
  const BuildNoise noise(host::AllocNoise(kSeed));
  const double atOrigin = reference_->Sample(21, false, {}, 0.0, 2.0, false, 0.0, 0.0, 0);
  const double c = std::clamp((atOrigin - 0.3) / 0.4, 0.0, 1.0);
  EXPECT_NEAR(GustAt(wind, noise, {50, 0, 9}), 1.0 + (c * c * c - 1.0) * wind.gustContrast, 1e-14)
      << "a gust scale of 0 samples the origin";
}

// The period is a whole number a user may set to 0 or below; the periodic wind of parts and of branches
// then moves as over a period of one frame instead of dividing by zero.
TEST_F(PartWind, APeriodOfNoFramesCountsAsOneFrame) {
  wind.altMode = true;
  BranchWindInstance branch;
  branch.detail = 1.0;
  branch.gust = 0.7;
  branch.h = 300.0;
  branch.periodicOffset = 8.52;
  const host::Matrix frame;
  branch.frame = &frame;
  const BuildNoise noise(host::AllocNoise(kSeed));
  const auto winds = [&](std::int32_t period) {
    wind.altPeriod = period;
    std::vector<host::Vector> spine(kSpinePoints);
    ApplyPartWind(spine, wind, part, kConstants, kDetail, instance, clock, noise);
    std::vector<host::Vector> branchSpine(kSpinePoints);
    ApplyBranchWind(branchSpine, wind, part, branch, clock, noise);
    spine.insert(spine.end(), branchSpine.begin(), branchSpine.end());
    return spine;
  };
  for (const std::int32_t frame : {0, 1, 6}) {
    clock.frame = frame;
    const std::vector<host::Vector> one = winds(1);
    for (const std::int32_t period : {0, -5}) {
      const std::vector<host::Vector> none = winds(period);
      for (const host::Vector& p : none) EXPECT_TRUE(std::isfinite(p.x + p.y + p.z)) << period;
      EXPECT_EQ(none, one) << "frame " << frame << ", period " << period;
    }
  }
}

}  // namespace
}  // namespace verdanix::flower
