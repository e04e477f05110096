/*
 * Checks the smooth step, the vector normalisation and the seeded shuffle against exact expected
 * values. The shuffle tests seed a generator of their own with the seed passed to ShuffleValues
 * and replay its draws, so the number and order of draws are part of what they pin down. A change
 * to either breaks them even if the result is still a fair shuffle.
 */
#include "shared/builder_operations.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "seeded_random.h"

namespace verdanix {
namespace {

struct SmoothStepCase {
  double lower, upper, x, expected;
};

// For limits 2 and 4, x = 2.5 gives t = 0.25 and 3t² - 2t³ = 0.15625. With reversed limits 1 and
// 0, x = 0.99 is both below lower and above upper; the expected 0 shows that the lower test comes
// first. Equal limits step from 0 to 1 at the limit itself.
TEST(SmoothStep, FollowsTheCurveAndItsOrderOfTests) {
  const SmoothStepCase cases[] = {
      {0.0, 1.0, -0.1, 0.0},  {0.0, 1.0, 0.0, 0.0},  {0.0, 1.0, 0.5, 0.5}, {0.0, 1.0, 0.25, 0.15625},
      {0.0, 1.0, 1.0, 1.0},   {0.0, 1.0, 7.0, 1.0},  {2.0, 4.0, 3.0, 0.5}, {2.0, 4.0, 2.5, 0.15625},
      {1.0, 0.0, 0.5, 0.0},   {1.0, 0.0, 0.99, 0.0}, {1.0, 0.0, 2.0, 1.0}, {1.0, 0.0, 1.0, 1.0},
      {1.0, 1.0, 0.999, 0.0}, {1.0, 1.0, 1.0, 1.0},
  };
  for (const SmoothStepCase& c : cases) {
    EXPECT_DOUBLE_EQ(SmoothStep(c.lower, c.upper, c.x), c.expected)
        << c.lower << " " << c.upper << " " << c.x;
  }
}

double FirstUniform(std::int32_t seed) {
  shapeworks::SeededRandom random;
  random.Seed(seed);
  return random.Uniform();
}

// Length 5: 3 * (1/5) is 0.6000000000000001, while 3 / 5 would give 0.6.
TEST(Normalised, MultipliesByTheReciprocalOfTheLength) {
  const host::Vector v = Normalised({3.0, 0.0, -4.0});
  EXPECT_EQ(v.x, 0.6000000000000001);
  EXPECT_EQ(v.y, 0.0);
  EXPECT_EQ(v.z, -0.8);
  // A zero length must give zeros, not the NaN that 0 times an infinite reciprocal would produce.
  const host::Vector zero = Normalised({0.0, 0.0, 0.0});
  EXPECT_EQ(zero.x, 0.0);
  EXPECT_EQ(zero.y, 0.0);
  EXPECT_EQ(zero.z, 0.0);
}

TEST(ShuffleValues, TwoValuesSwapExactlyWhenTheDrawIsBelowOneHalf) {
  int swapped = 0, kept = 0;
  for (std::int32_t k = 1; k <= 40; ++k) {
    // The largest seed, 40 * 52361441 = 2094457640, still fits in an int32.
    const std::int32_t seed = k * 52361441;
    host::FloatArray values{1.0, 2.0};
    ShuffleValues(values, seed);
    // The single draw u picks index int(u * 2): below one half that is 0 and the values swap,
    // otherwise index 1 swaps with itself.
    const bool expectSwap = FirstUniform(seed) < 0.5;
    EXPECT_EQ(values[0], expectSwap ? 2.0 : 1.0) << seed;
    EXPECT_EQ(values[1], expectSwap ? 1.0 : 2.0) << seed;
    (expectSwap ? swapped : kept)++;
  }
  // Both outcomes must have occurred, or the loop would have tested only one branch.
  EXPECT_GT(swapped, 0);
  EXPECT_GT(kept, 0);
}

TEST(ShuffleValues, FollowsTheDrawOrderOverTheWholeArray) {
  const std::int32_t seed = 977;
  host::FloatArray values{10, 11, 12, 13, 14, 15};
  ShuffleValues(values, seed);
  double expected[] = {10, 11, 12, 13, 14, 15};
  shapeworks::SeededRandom random;
  random.Seed(seed);
  // Each of the five steps draws over all six positions, not just the first i + 1, so a draw of
  // 0.5 picks index 3 at every step.
  for (int i = 5; i >= 1; --i) std::swap(expected[i], expected[static_cast<int>(random.Uniform() * 6)]);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(values[i], expected[i]) << i;
}

TEST(ShuffleValues, ShortArraysStayAsTheyAre) {
  host::FloatArray empty;
  ShuffleValues(empty, 3);
  EXPECT_TRUE(empty.Empty());
  host::FloatArray one{4.5};
  ShuffleValues(one, 3);
  EXPECT_EQ(one[0], 4.5);
}

}  // namespace
}  // namespace verdanix
