// The remembered sines and cosines the sweeps ask for: the same bits as computing them, whatever was
// asked before, and not-a-number for a not-a-number angle even on an empty place.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include "ops_util.h"
#include "portable_math/portable_math.h"

namespace shapeworks {
namespace {

TEST(RememberedSinCos, AnswersTheComputedBitsForEveryAngleAskedInAnyOrder) {
  const double angles[] = {0.0, -0.0, 1e-300, 0.5, 0.5, std::nextafter(0.5, 1.0), 3.14159, -2.0, 0.5, 1e6};
  ops::detail::SinCosMemo single;
  ops::detail::SinCosTable<4> table;  // few places, so angles share them and push each other out
  for (double angle : angles) {
    const portable::SineCosine expected = portable::SinCos(angle);
    double cosine = 0.0, sine = 0.0;
    ops::detail::RememberedSinCos(angle, single, cosine, sine);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(cosine), std::bit_cast<std::uint64_t>(expected.cosine)) << angle;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sine), std::bit_cast<std::uint64_t>(expected.sine)) << angle;
    ops::detail::TabledSinCos(angle, table, cosine, sine);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(cosine), std::bit_cast<std::uint64_t>(expected.cosine)) << angle;
    EXPECT_EQ(std::bit_cast<std::uint64_t>(sine), std::bit_cast<std::uint64_t>(expected.sine)) << angle;
  }
}

TEST(RememberedSinCos, ANotANumberAngleIsNotANumberOnAnEmptyPlace) {
  // The bits an empty place is marked with: a not-a-number angle of exactly those bits.
  const double marked = std::bit_cast<double>(~std::uint64_t{0});
  ASSERT_TRUE(std::isnan(marked));
  ops::detail::SinCosMemo single;
  double cosine = 0.0, sine = 0.0;
  ops::detail::RememberedSinCos(marked, single, cosine, sine);
  EXPECT_TRUE(std::isnan(cosine));
  EXPECT_TRUE(std::isnan(sine));
  ops::detail::SinCosTable<8> table;
  ops::detail::TabledSinCos(marked, table, cosine, sine);
  EXPECT_TRUE(std::isnan(cosine));
  EXPECT_TRUE(std::isnan(sine));
}

}  // namespace
}  // namespace shapeworks
