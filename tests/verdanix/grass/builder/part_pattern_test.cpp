#include "grass/builder/part_pattern.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "grass/builder/turn_memo.h"
#include "host/math.h"
#include "verdanix/grass/builder/flower_builder_fixture.h"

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

// Spines clamped side by side give each spine the bits it has clamped alone: segments too long (from the
// first on, from a later one, every one) and none.
TEST_F(FlowerBuilderTest, SpinesClampedSideBySideMatchEachClampedAlone) {
  constexpr std::size_t S = 5;
  std::vector<host::Vector> together = {
      {0, 0, 0}, {0, 2, 0},   {1, 3, 0},   {1, 3, 4},     {0, 0, 0},        // too long from the first segment
      {0, 0, 0}, {0, 0.5, 0}, {0, 0.5, 3}, {2, 1, 3},     {2, 1, 3},        // from the second, then a zero segment
      {0, 0, 0}, {0.1, 0, 0}, {0.2, 0, 0}, {0.3, 0.1, 0}, {0.3, 0.2, 0.1},  // none
  };
  const double maxLengths[] = {1.0, 0.75, 1.0};
  std::vector<host::Vector> alone = together;
  ClampSpines(together, S, maxLengths);
  for (std::size_t c = 0; c < std::size(maxLengths); ++c) {
    const std::span<host::Vector> spine(alone.data() + c * S, S);
    ClampSegments(spine, maxLengths[c]);
    for (std::size_t i = 0; i < S; ++i) {
      EXPECT_EQ(together[c * S + i], spine[i]) << "spine " << c << ", point " << i;
    }
  }
  EXPECT_NE(together[2], (host::Vector{1, 3, 0})) << "the first spine is clamped";
  EXPECT_EQ(together[2 * S + 4], (host::Vector{0.3, 0.2, 0.1})) << "the last is not";
}

}  // namespace
}  // namespace verdanix::flower
