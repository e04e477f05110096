#include "flower/builder/part_pattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <span>
#include <vector>

#include "flower/builder/turn_memo.h"
#include "host/math.h"
#include "lane_widths.h"
#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// Spines curled side by side give each spine the bits it has curled alone, also where two spines share
// their places (their angles differ, so the remembered turns must not be taken for each other).
TEST_F(FlowerBuilderTest, SpinesCurledSideBySideMatchEachCurledAlone) {
  constexpr std::size_t S = 9;
  const std::vector<double> weights = CurlWeights(S, 0.8, 0.1, 0.9);
  const double seglens[] = {0.5, 1.25, 0.01, 2.0};
  const double angles[] = {170.0, -35.5, 720.25, 170.0};
  const std::size_t places[] = {0, S, 0, 2 * S};
  const double stepFactor = 0.85;
  std::vector<host::Vector> together(std::size(seglens) * S);
  for (std::size_t c = 0; c < std::size(seglens); ++c) {
    for (std::size_t i = 0; i < S; ++i) together[c * S + i] = {0.0, static_cast<double>(i) * seglens[c], 0.0};
  }
  std::vector<host::Vector> alone = together;
  TurnMemo turns(3 * S);
  CurlSpinesX(together, S, seglens, angles, places, weights, stepFactor, turns);
  for (std::size_t c = 0; c < std::size(seglens); ++c) {
    const std::span<host::Vector> spine(alone.data() + c * S, S);
    CurlSpine(spine, seglens[c], weights, {angles[c], 0.1, 0.9, CurlAxis::kX, stepFactor});
    for (std::size_t i = 0; i < S; ++i) {
      EXPECT_EQ(together[c * S + i], spine[i]) << "spine " << c << ", point " << i;
    }
  }
  EXPECT_NE(together[S - 1], together[2 * S - 1]) << "the spines do curl, each its own way";
}

// Spines clamped side by side give each spine the bits it has clamped alone, at every lane width: segments
// too long (from the first on, from a later one, every one) and none, a zero segment, infinite and
// not-a-number points, a negative and a not-a-number longest segment, and more spines than one block of
// lanes takes.
TEST_F(FlowerBuilderTest, SpinesClampedSideBySideMatchEachClampedAlone) {
  constexpr std::size_t S = 5;
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double NaN = std::nan("");
  std::vector<host::Vector> spines = {
      {0, 0, 0}, {0, 2, 0},   {1, 3, 0},   {1, 3, 4},     {0, 0, 0},        // too long from the first segment
      {0, 0, 0}, {0, 0.5, 0}, {0, 0.5, 3}, {2, 1, 3},     {2, 1, 3},        // from the second, then a zero segment
      {0, 0, 0}, {0.1, 0, 0}, {0.2, 0, 0}, {0.3, 0.1, 0}, {0.3, 0.2, 0.1},  // none
      {0, 0, 0}, {kInf, 0, 0}, {0, NaN, 0}, {1, 1, 1},     {-0.0, 0, 5},     // infinite and not-a-number points
      {0, 0, 0}, {0, 0, 0},   {0, 1, 0},   {0, 1, 2},     {0, 1, 2},        // a negative longest segment
  };
  std::vector<double> maxLengths = {1.0, 0.75, 1.0, 0.5, -1.0};
  // More spines, of growing segments, each with a longest segment of its own (one not a number).
  for (std::size_t c = 0; c < 16; ++c) {
    for (std::size_t i = 0; i < S; ++i) {
      const double t = static_cast<double>(i * i) * (0.1 + 0.05 * static_cast<double>(c));
      spines.push_back({t, -0.5 * t, static_cast<double>(c % 3) * t});
    }
    maxLengths.push_back(c == 7 ? NaN : 0.2 + 0.1 * static_cast<double>(c));
  }
  std::vector<host::Vector> alone = spines;
  for (std::size_t c = 0; c < maxLengths.size(); ++c) ClampSegments(std::span(alone).subspan(c * S, S), maxLengths[c]);
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    std::vector<host::Vector> together = spines;
    ClampSpines(together, S, maxLengths);
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || (a != a && b != b); };
    for (std::size_t k = 0; k < together.size(); ++k) {
      const host::Vector& a = together[k];
      const host::Vector& b = alone[k];
      EXPECT_TRUE(same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z))
          << "width " << width << ", spine " << k / S << ", point " << k % S;
    }
    EXPECT_NE(together[2], (host::Vector{1, 3, 0})) << "the first spine is clamped";
    EXPECT_EQ(together[2 * S + 4], (host::Vector{0.3, 0.2, 0.1})) << "the third is not";
  }
}

}  // namespace
}  // namespace verdanix::flower
