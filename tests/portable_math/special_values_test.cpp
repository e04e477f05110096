// Zeros, infinities, NaN and exact results: the C standard's rules for the functions of the same name,
// compared bit for bit (so the sign of a zero counts).
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "portable_math/portable_math.h"

namespace portable {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The double nearest to pi. The next two constants have the same significand with a smaller
// exponent, because halving a double in this range is exact.
constexpr double kPi = 0x1.921fb54442d18p+1;
constexpr double kHalfPi = 0x1.921fb54442d18p+0;
constexpr double kQuarterPi = 0x1.921fb54442d18p-1;
constexpr double kSmallest = std::numeric_limits<double>::denorm_min();

::testing::AssertionResult SameValue(double got, double expected) {
  // For an expected NaN, each NaN will do, whatever its sign and payload. Otherwise the bits must
  // agree, so 0.0 does not pass for -0.0, and a NaN does not pass for a number.
  if (std::isnan(expected) ? std::isnan(got) : std::bit_cast<std::uint64_t>(got) == std::bit_cast<std::uint64_t>(expected)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << std::hexfloat << "got " << got << ", expected " << expected;
}

// `a` and `b` are in the order of the call: base and exponent for `Pow`, y and x for `Atan2`.
struct TwoArgumentCase {
  double a;
  double b;
  double expected;
};

TEST(SpecialValues, PowFollowsTheStandardsRules) {
  // An odd integer exponent keeps the sign of a negative base: (-0.0)^-3 is -infinity but
  // (-0.0)^-2 is +infinity. Doubles of 2^53 and more are whole numbers, and those from 2^54 on are
  // even, so -1 to the power 2^60 or 2^60 + 2^8, its next double, is 1. 2^-1076 is less than half
  // of the smallest double, 2^-1074, and so rounds to zero.
  const TwoArgumentCase cases[] = {
      {kNaN, 0.0, 1.0},     {kNaN, -0.0, 1.0},     {1.0, kNaN, 1.0},      {1.0, kInf, 1.0},
      {-1.0, kInf, 1.0},    {-1.0, -kInf, 1.0},    {kNaN, 2.0, kNaN},     {2.0, kNaN, kNaN},
      {0.0, -3.0, kInf},    {-0.0, -3.0, -kInf},   {-0.0, -2.0, kInf},    {-0.0, -0.5, kInf},
      {-0.0, -kInf, kInf},  {0.0, 3.0, 0.0},       {-0.0, 3.0, -0.0},     {-0.0, 2.0, 0.0},
      {-0.0, 0.5, 0.0},     {0.5, -kInf, kInf},    {2.0, -kInf, 0.0},     {0.5, kInf, 0.0},
      {-2.0, kInf, kInf},   {-kInf, -3.0, -0.0},   {-kInf, -2.0, 0.0},    {-kInf, 3.0, -kInf},
      {-kInf, 2.5, kInf},   {kInf, -1.0, 0.0},     {kInf, 0.5, kInf},     {-2.0, 0.5, kNaN},
      {-2.0, 3.0, -8.0},    {-2.0, -2.0, 0.25},    {2.0, 10.0, 1024.0},   {10.0, 3.0, 1000.0},
      {0.5, 3.0, 0.125},    {4.0, 0.5, 2.0},       {9.0, 1.5, 27.0},      {2.0, -1074.0, kSmallest},
      {2.0, 1024.0, kInf},  {2.0, -1076.0, 0.0},   {0x1p-600, 2.0, 0.0},  {1e300, 2.0, kInf},
      {-1.0, 0x1p60, 1.0},  {-1.0, 0x1p60 + 0x1p8, 1.0},                  {-1.0, 7.0, -1.0},
  };
  for (const TwoArgumentCase& c : cases) {
    EXPECT_TRUE(SameValue(Pow(c.a, c.b), c.expected)) << "Pow(" << c.a << ", " << c.b << ")";
  }
  // The single-precision overload is checked apart from the table; widening its result to double
  // for the comparison is exact.
  EXPECT_TRUE(SameValue(Pow(-8.0f, 3.0f), -512.0f));
  // Two int arguments must compile as well and give the double result.
  EXPECT_TRUE(SameValue(Pow(2, 3), 8.0));
}

TEST(SpecialValues, Atan2FollowsTheStandardsRules) {
  // With both arguments zero, the sign of the second chooses between 0 and pi, and the sign of the
  // first becomes the sign of the result. The last rows have quotients that underflow and
  // overflow, yet the angles are plainly 0 and pi/2. Tripling `kQuarterPi` is exact, because its
  // significand ends in zero bits.
  const TwoArgumentCase cases[] = {
      {0.0, 0.0, 0.0},          {-0.0, 0.0, -0.0},           {0.0, -0.0, kPi},         {-0.0, -0.0, -kPi},
      {0.0, -1.0, kPi},         {-0.0, -1.0, -kPi},          {0.0, 1.0, 0.0},          {-0.0, 1.0, -0.0},
      {1.0, 0.0, kHalfPi},      {-1.0, -0.0, -kHalfPi},      {1.0, -kInf, kPi},        {-1.0, -kInf, -kPi},
      {1.0, kInf, 0.0},         {-1.0, kInf, -0.0},          {kInf, 5.0, kHalfPi},     {-kInf, -5.0, -kHalfPi},
      {kInf, kInf, kQuarterPi}, {kInf, -kInf, 3.0 * kQuarterPi},                       {kNaN, 1.0, kNaN},
      {1.0, kNaN, kNaN},        {1.0, 1.0, kQuarterPi},      {kSmallest, 1e300, 0.0},  {1e300, kSmallest, kHalfPi},
  };
  for (const TwoArgumentCase& c : cases) {
    EXPECT_TRUE(SameValue(Atan2(c.a, c.b), c.expected)) << "Atan2(" << c.a << ", " << c.b << ")";
  }
}

// The pointer's type selects the double version of a function, and `name` is there only for the
// failure message.
struct OneArgumentCase {
  double (*function)(double);
  const char* name;
  double a;
  double expected;
};

TEST(SpecialValues, OneArgumentFunctionsFollowTheStandardsRules) {
  // 1.0000000000000002 is the next double after 1, the first argument outside the domain of
  // `Asin`. The logarithm of the smallest double is -1074 ln 2, about -744.44. The cube root of
  // 2^-1074 is exactly 2^-358, since 1074 = 3 * 358.
  const OneArgumentCase cases[] = {
      {Sin, "Sin", 0.0, 0.0},      {Sin, "Sin", -0.0, -0.0},       {Sin, "Sin", kSmallest, kSmallest},
      {Sin, "Sin", kInf, kNaN},    {Sin, "Sin", kNaN, kNaN},       {Cos, "Cos", -0.0, 1.0},
      {Cos, "Cos", -kInf, kNaN},   {Cos, "Cos", kNaN, kNaN},       {Asin, "Asin", -0.0, -0.0},
      {Asin, "Asin", 1.0, kHalfPi}, {Asin, "Asin", -1.0, -kHalfPi}, {Asin, "Asin", 1.0000000000000002, kNaN},
      {Acos, "Acos", 1.0, 0.0},    {Acos, "Acos", -1.0, kPi},      {Acos, "Acos", 0.0, kHalfPi},
      {Acos, "Acos", -2.0, kNaN},  {Log, "Log", 1.0, 0.0},         {Log, "Log", 0.0, -kInf},
      {Log, "Log", -0.0, -kInf},   {Log, "Log", -1.0, kNaN},       {Log, "Log", kInf, kInf},
      {Log, "Log", kSmallest, -0x1.74385446d71c3p+9},              {Cbrt, "Cbrt", -0.0, -0.0},
      {Cbrt, "Cbrt", -kInf, -kInf}, {Cbrt, "Cbrt", 27.0, 3.0},     {Cbrt, "Cbrt", -0.125, -0.5},
      {Cbrt, "Cbrt", 0x1p-1074, 0x1p-358},
  };
  for (const OneArgumentCase& c : cases) {
    EXPECT_TRUE(SameValue(c.function(c.a), c.expected)) << c.name << "(" << c.a << ")";
  }
  // `SinCos` returns a pair and does not fit the table's function pointer, so its zero and
  // infinity cases stand here.
  EXPECT_TRUE(SameValue(SinCos(-0.0).sine, -0.0));
  EXPECT_TRUE(SameValue(SinCos(kInf).cosine, kNaN));
}

}  // namespace
}  // namespace portable
