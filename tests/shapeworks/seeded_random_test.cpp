/*
 * Pins the exact number sequence of a generator whose expected values follow the step s -> (s + 1)
 * * 69069 modulo 2^31, scaled to below 1. Several tests seed two generators alike, advance them
 * differently and compare State() or the next draw, so a change to the step, the scale or the
 * handling of the Gaussian spare shows up as a mismatch.
 */
#include "seeded_random.h"

#include <gtest/gtest.h>

#include <vector>

#include "lane_widths.h"

namespace shapeworks {
namespace {

// Seed 100 steps to 101 * 69069 = 6975969, which over about 2^31 is 0.0032484.
TEST(SeededRandom, FreshGeneratorStartsFromSeed100) {
  SeededRandom r;
  EXPECT_EQ(r.Uniform(), 0.0032484387032462106);
}

TEST(SeededRandom, UniformAndSignedDrawsFromSeed1234) {
  SeededRandom r;
  r.Seed(1234);
  EXPECT_EQ(r.Uniform(), 0.03972100790603039);
  EXPECT_EQ(r.Uniform(), 0.4903285016816442);
  EXPECT_EQ(r.Uniform(), 0.4993305823303151);
  SeededRandom s;
  s.Seed(1234);
  // The same draw mapped to 2u - 1: 2 * 0.039721 - 1 = -0.920558.
  EXPECT_EQ(s.UniformSigned(), -0.9205579841879392);
  EXPECT_EQ(s.UniformSigned(), -0.019342996636711574);
}

TEST(SeededRandom, GaussianPairReturnsTheSecondDrawFirstThenTheSpare) {
  SeededRandom r;
  r.Seed(1234);
  EXPECT_NEAR(r.Gaussian(), 0.49891352473174505, 1e-15);
  SeededRandom twoDraws;
  twoDraws.Seed(1234);
  twoDraws.Uniform();
  twoDraws.Uniform();
  EXPECT_EQ(r.State(), twoDraws.State());
  EXPECT_NEAR(r.Gaussian(), 0.4482932504, 1e-10);
  EXPECT_EQ(r.State(), twoDraws.State());  // the spare costs no step
}

TEST(SeededRandom, StatesThatWrapToZero) {
  // Both seeds have their low 31 bits all set, so adding one wraps to 0; the next step gives 1 *
  // 69069, so zero does not trap the generator.
  for (std::int32_t seed : {-1, 2147483647}) {
    SeededRandom r;
    r.Seed(seed);
    EXPECT_EQ(r.Uniform(), 0.0) << seed;
    EXPECT_EQ(r.State(), 0);
    r.Uniform();
    EXPECT_EQ(r.State(), 69069);
  }
}

TEST(SeededRandom, LargestStateGivesTheLargestValue) {
  EXPECT_EQ(2147483647.0 * SeededRandom::kScale, 0.9999999990686774);
}

TEST(SeededRandom, ReseedingDropsTheWaitingSpare) {
  SeededRandom a;
  a.Seed(1234);
  a.Gaussian();
  // A surviving spare would make the next Gaussian 0.4483 instead of 0.4989.
  a.Seed(1234);
  EXPECT_FALSE(a.HasSpare());
  SeededRandom b;
  b.Seed(1234);
  EXPECT_EQ(a.Gaussian(), b.Gaussian());  // a fresh pair, not the old spare
}

TEST(SeededRandom, UniformDrawsLeaveTheSpareWaiting) {
  SeededRandom a;
  a.Seed(77);
  a.Gaussian();
  SeededRandom b = a;
  a.Uniform();
  EXPECT_EQ(a.Gaussian(), b.Gaussian());
}

// At every lane width: whole rows of eight side by side, and the part of a row left after them.
TEST(SeededRandom, ManyDrawsAtOnceAreTheSingleDrawsInOrder) {
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    for (const std::int32_t seed : {1234, 0, -1, 0x7FFFFFFF, -2147483647 - 1}) {
      // 23 is two rows of eight with seven left over; 0 must leave the state untouched.
      for (const std::size_t count : {0u, 1u, 7u, 8u, 9u, 16u, 17u, 23u, 24u, 300u}) {
        SeededRandom one;
        one.Seed(seed);
        SeededRandom many = one;
        std::vector<double> values(count);
        many.UniformMany(values);
        for (std::size_t i = 0; i < count; ++i) {
          EXPECT_EQ(values[i], one.Uniform())
              << "seed " << seed << ", draw " << i << " of " << count << ", width " << width;
        }
        EXPECT_EQ(many.State(), one.State()) << "seed " << seed << ", count " << count << ", width " << width;
        EXPECT_EQ(many.Uniform(), one.Uniform());
      }
    }
  }
}

}  // namespace
}  // namespace shapeworks
