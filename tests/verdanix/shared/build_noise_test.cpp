// The noise seam gives the same bits whether it calls the host's batched noise or samples one point per
// call, as a host without the batched calls makes it do.
#include "portable_math/portable_math.h"
#include "shared/build_noise.h"
#include "verdanix/shared/host_calls_held.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace verdanix {
namespace {

// Every noise object in these tests is allocated afresh from this one seed, so the two runs of a
// comparison differ only in how the host is called.
constexpr std::uint32_t kSeed = 1234;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Points on lines along each axis (which the batched calls read from tables), scattered points, and
// points that are not finite.
std::vector<host::Vector> MixedPoints() {
  std::vector<host::Vector> points;
  // t runs from -40.0 to 70.63 in steps of 0.37, so the lines cross zero. With three points per
  // step and the two non-finite ones below, the list holds 902 points.
  for (int i = 0; i < 300; ++i) {
    const double t = 0.37 * i - 40.0;
    points.push_back({t, 1.5, -2.25});
    points.push_back({3.0, t, 0.5});
    points.push_back({portable::Sin(i) * 90.0, portable::Cos(i * 1.3) * 70.0, i * 0.11});
  }
  points.push_back({kInfinity, 0.0, 0.0});
  points.push_back({0.0, std::numeric_limits<double>::quiet_NaN(), 1.0});
  return points;
}

// Bits are compared because == would call two equal NaNs different and would let 0.0 pass for
// -0.0. A failed ASSERT leaves only this helper, at the first differing value, and the calling
// test goes on with its next case.
void ExpectSameBits(const std::vector<double>& a, const std::vector<double>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    ASSERT_EQ(std::bit_cast<std::uint64_t>(a[i]), std::bit_cast<std::uint64_t>(b[i])) << "value " << i;
  }
}

struct CallCase {
  std::int32_t type;
  double time;
  double octaves;
  std::int32_t repeat;
};

// Between them the cases cover whole and fractional octaves, negative and infinite times, and
// repeats of 0, 3 and 8.
constexpr CallCase kCalls[] = {
    {21, 0.0, 1.0, 0}, {22, 3.75, 4.5, 0}, {9, 12.0, 16.0, 3}, {99, -1.5, 2.0, 8}, {27, kInfinity, 3.0, 0},
};

TEST(BuildNoise, PerSampleCallsGiveTheBatchedBitsForManyPoints) {
  const std::vector<host::Vector> points = MixedPoints();
  for (const CallCase& c : kCalls) {
    std::vector<double> batched(points.size());
    BuildNoise(host::AllocNoise(kSeed)).SampleMany(c.type, points, c.time, c.octaves, batched, c.repeat);
    std::vector<double> single(points.size());
    {
      // The inner block ends this object's life before the comparison and before the next case
      // starts its batched run.
      const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
      BuildNoise(host::AllocNoise(kSeed)).SampleMany(c.type, points, c.time, c.octaves, single, c.repeat);
    }
    ExpectSameBits(batched, single);
  }
}

TEST(BuildNoise, PerSampleCallsGiveTheBatchedBitsAlongEveryAxis) {
  std::vector<double> along;
  // The 700 finite positions run from -50.0 to 70.927; the infinite one after them makes 701.
  for (int i = 0; i < 700; ++i) along.push_back(0.173 * i - 50.0);
  along.push_back(-kInfinity);
  const host::Vector through{2.5, -7.0, 11.0};
  // Axis 3 is no axis: every value is the centre.
  for (int axis = 0; axis <= 3; ++axis) {
    // Five calls on each of four axis values make twenty comparisons, each with newly allocated
    // noise on both sides.
    for (const CallCase& c : kCalls) {
      std::vector<double> batched(along.size());
      BuildNoise(host::AllocNoise(kSeed))
          .SampleAlongLine(c.type, through, axis, along, c.time, c.octaves, batched, c.repeat);
      std::vector<double> single(along.size());
      {
        const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
        BuildNoise(host::AllocNoise(kSeed))
            .SampleAlongLine(c.type, through, axis, along, c.time, c.octaves, single, c.repeat);
      }
      ExpectSameBits(batched, single);
    }
  }
}

TEST(BuildNoise, PerSampleScalarNoiseGivesTheBatchedBits) {
  const std::vector<host::Vector> points = MixedPoints();
  for (const bool absolute : {false, true}) {
    // Octaves of 1.0, 2.5 and 7.0 cover a single octave, a fractional count and a larger whole
    // one, each with and without `absolute`.
    for (const double octaves : {1.0, 2.5, 7.0}) {
      std::vector<double> batched(points.size());
      ScalarNoiseOfPoints(points, octaves, absolute, batched);
      std::vector<double> single(points.size());
      {
        const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
        ScalarNoiseOfPoints(points, octaves, absolute, single);
      }
      ExpectSameBits(batched, single);
    }
  }
}

// A default-constructed BuildNoise is not Present, and its samplers then clear the whole output
// span, including the elements that have no matching input.
TEST(BuildNoise, WithoutANoiseObjectEveryValueIsZeroEitherWay) {
  const std::vector<host::Vector> points = MixedPoints();
  for (const HostCalls calls : {HostCalls::kBatched, HostCalls::kOneValuePerCall}) {
    const testing::HostCallsHeld held(calls);
    const BuildNoise absent;
    // Starting from 0.5 shows that the zeros were really written. The three extra elements have no
    // point, yet they must be cleared too.
    std::vector<double> values(points.size() + 3, 0.5);
    absent.SampleMany(21, points, 0.0, 3.0, values);
    std::vector<double> line(5, 0.5);
    // Two positions go into five outputs, and all five are expected to be zero.
    absent.SampleAlongLine(21, {}, 1, std::vector<double>{1.0, 2.0}, 0.0, 3.0, line);
    EXPECT_FALSE(absent.Present());
    EXPECT_EQ(values, std::vector<double>(points.size() + 3, 0.0));
    EXPECT_EQ(line, std::vector<double>(5, 0.0));
  }
}

TEST(BuildNoise, PerSampleCallsFillOnlyWhatBothSpansHold) {
  // Held for the whole test, so the Sample calls that supply the expected values run under the
  // same setting.
  const testing::HostCallsHeld perSample(HostCalls::kOneValuePerCall);
  const BuildNoise noise(host::AllocNoise(kSeed));
  const std::vector<host::Vector> points = {{0.1, 0.2, 0.3}, {1.0, 2.0, 3.0}};
  // -1.0 marks what was not written. With two points and four outputs, only indices 0 and 1 are
  // filled, unlike the absent noise above, which clears the tail as well.
  std::vector<double> values(4, -1.0);
  noise.SampleMany(21, points, 0.0, 2.0, values);
  EXPECT_EQ(values[0], noise.Sample(21, points[0], 0.0, 2.0));
  EXPECT_EQ(values[1], noise.Sample(21, points[1], 0.0, 2.0));
  EXPECT_EQ(values[2], -1.0);
  EXPECT_EQ(values[3], -1.0);
}

}  // namespace
}  // namespace verdanix
