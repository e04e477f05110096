// The unrepeating noise type (18), whose draws place the flower generator's stem plants: sampled as that
// placement samples it (points (x, x, x) along the diagonal, five octaves, time 0), its values must reach
// the whole unit range evenly and never come round again, whatever the seed.
#include "host/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace host {
namespace {

constexpr std::int32_t kPlacementType = 18;
constexpr double kPlacementOctaves = 5.0;

// The three lines the placement draws from at attempt k: (k, k, k), then 125 k + 22.22 and 527 k + 55.77
// on every axis.
struct DrawLine {
  const char* name;
  double scale;
  double offset;
};
constexpr DrawLine kDrawLines[] = {{"u", 1.0, 0.0}, {"v", 125.0, 22.22}, {"w", 527.0, 55.77}};

double Draw(const Noise& noise, const DrawLine& line, std::int64_t k) {
  const double x = static_cast<double>(static_cast<float>(k)) * line.scale + line.offset;
  return noise.Sample(kPlacementType, false, {x, x, x}, 0.0, kPlacementOctaves, false, 0.0, 0.0, 0);
}

TEST(UnrepeatingNoise, DrawsSpreadEvenlyOverTheWholeUnitRange) {
  constexpr int kDraws = 60000;
  constexpr int kBins = 10;
  for (std::uint32_t seed : {1u, 7u, 1034620u}) {
    const Noise noise(seed);
    for (const DrawLine& line : kDrawLines) {
      SCOPED_TRACE(std::string("seed ") + std::to_string(seed) + ", draw " + line.name);
      int bins[kBins] = {};
      int belowOneThousandth = 0, aboveTheLastThousandth = 0;
      for (std::int64_t k = 1; k <= kDraws; ++k) {
        const double v = Draw(noise, line, k);
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
        ++bins[std::min(kBins - 1, static_cast<int>(v * kBins))];
        belowOneThousandth += v < 1e-3 ? 1 : 0;
        aboveTheLastThousandth += v > 1.0 - 1e-3 ? 1 : 0;
      }
      for (int b = 0; b < kBins; ++b) {
        EXPECT_NEAR(bins[b], kDraws / kBins, kDraws / kBins / 5) << "tenth " << b;
      }
      // An even spread puts 60 of 60,000 draws into each thousandth at the ends.
      EXPECT_GT(belowOneThousandth, 20);
      EXPECT_GT(aboveTheLastThousandth, 20);
    }
  }
}

// The base noise repeats every 256 lattice cells, which along the diagonal made the placement's draws
// come round every 4,096 attempts: here no two of two million draws along one line are the same value.
TEST(UnrepeatingNoise, TwoMillionDrawsAlongTheDiagonalAreAllDifferent) {
  constexpr std::int64_t kDraws = std::int64_t{1} << 21;
  const Noise noise(11);
  std::vector<double> values;
  values.reserve(kDraws);
  for (std::int64_t k = 1; k <= kDraws; ++k) values.push_back(Draw(noise, kDrawLines[0], k));
  EXPECT_NE(values[0], values[4096]);
  std::sort(values.begin(), values.end());
  const auto repeated = std::adjacent_find(values.begin(), values.end());
  EXPECT_EQ(repeated, values.end()) << "the value " << *repeated << " comes again";
}

// Far along every axis (coordinates past what a 256-cell lattice tells apart, and beyond 2^62, where only
// whole numbers remain) the noise stays in range and still varies.
TEST(UnrepeatingNoise, FarOutPointsStayInRangeAndDiffer) {
  const Noise noise(3);
  const double at[] = {1.0e9, 1.0e9 + 256.0, 4.6e18, -4.6e18, 1.0e300, 1.7e308};
  std::vector<double> values;
  for (double x : at) {
    const double v = noise.Sample(kPlacementType, false, {x, x, x}, 0.0, kPlacementOctaves, false, 0.0, 0.0, 0);
    EXPECT_GE(v, 0.0) << x;
    EXPECT_LE(v, 1.0) << x;
    values.push_back(v);
  }
  EXPECT_NE(values[0], values[1]) << "256 cells apart is not the same place";
}

}  // namespace
}  // namespace host
