// Each function within one unit in the last place of the exact value, measured against the C library's
// long double functions where those are accurate to more bits than a double has (glibc's).
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "portable_math/portable_math.h"
#include "support/case_name.h"

namespace portable {
namespace {

#if defined(__GLIBC__) && LDBL_MANT_DIG >= 64
// glibc computes a long double with at least 64 bits of significand, 11 more than a double's 53,
// so the reference's own error is a small part of the unit measured here.
constexpr bool kLongDoubleReference = true;
#else
// Where long double may be no wider than double, the reference would carry errors as large as
// those under test, so the parameterised test below skips itself.
constexpr bool kLongDoubleReference = false;
#endif

// |got - exact| in units in the last place of the exact value rounded to double.
double UnitsInTheLastPlace(double got, long double exact) {
  // The unit belongs to the rounded exact value, not to `got`, so a wrong result cannot change the
  // scale it is measured by.
  const double rounded = static_cast<double>(exact);
  // An infinity has no last place: the same infinity counts as no error, and anything else as an
  // error over every limit.
  if (std::isinf(rounded)) return got == rounded ? 0.0 : HUGE_VAL;
  int exponent = 0;
  std::frexp(rounded, &exponent);
  // `frexp` gives a fraction in [0.5, 1), so the last of 53 bits is worth 2^(exponent - 53): for
  // 1.0 the exponent is 1 and the unit 2^-52. Subnormals do not get finer as they shrink, so the
  // unit stops at 2^-1074, the smallest double.
  const long double unit = std::ldexp(1.0L, std::max(exponent - 53, -1074));
  // The subtraction is done in long double, since rounding `exact` to double first would lose the
  // fractions of a unit being measured.
  return static_cast<double>(std::fabs(static_cast<long double>(got) - exact) / unit);
}

// Functions of one argument read only `a`; their cases set `b` to 0.
struct Arguments {
  double a;
  double b;
};

// `ours` and `exact` are called with the same drawn arguments. `draw` takes the generator by
// reference, so each call advances it and gives a new sample.
struct AccuracyCase {
  std::string name;
  std::function<Arguments(std::mt19937_64&)> draw;
  std::function<double(Arguments)> ours;
  std::function<long double(Arguments)> exact;
};

double Uniform(std::mt19937_64& g, double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(g); }
// Spread evenly over the binary exponents between lo and hi > 0, either sign.
double Spread(std::mt19937_64& g, double lo, double hi) {
  // Drawing the logarithm gives each power of two about the same share. A plain uniform draw up to
  // 1e300 would put half the samples in the top power of two and almost none near 1 or below.
  const double magnitude = std::exp2(Uniform(g, std::log2(lo), std::log2(hi)));
  // A second draw chooses the sign; cases that need a positive argument, such as those of `Log`,
  // wrap the result in `fabs`.
  return Uniform(g, 0.0, 1.0) < 0.5 ? -magnitude : magnitude;
}

// Each entry aims at one region of arguments, so that a failure names the region as well as the
// function. The reference functions widen the double argument without rounding and return the
// result in long double.
std::vector<AccuracyCase> Cases() {
  return {
      {"SinNearZero", [](auto& g) { return Arguments{Uniform(g, -7.0, 7.0), 0.0}; },
       [](Arguments x) { return Sin(x.a); }, [](Arguments x) { return sinl(x.a); }},
      {"SinOfHugeArguments", [](auto& g) { return Arguments{Spread(g, 1e5, 1e300), 0.0}; },
       [](Arguments x) { return Sin(x.a); }, [](Arguments x) { return sinl(x.a); }},
      {"CosNearZero", [](auto& g) { return Arguments{Uniform(g, -7.0, 7.0), 0.0}; },
       [](Arguments x) { return Cos(x.a); }, [](Arguments x) { return cosl(x.a); }},
      {"CosOfHugeArguments", [](auto& g) { return Arguments{Spread(g, 1e5, 1e300), 0.0}; },
       [](Arguments x) { return Cos(x.a); }, [](Arguments x) { return cosl(x.a); }},
      // The double nearest to a multiple of pi/2, where the remainder cancels most of its bits.
      {"CosNearQuarterTurns",
       [](auto& g) { return Arguments{std::floor(Uniform(g, 1.0, 6e5)) * 1.5707963267948966, 0.0}; },
       [](Arguments x) { return Cos(x.a); }, [](Arguments x) { return cosl(x.a); }},
      {"Atan2", [](auto& g) { return Arguments{Spread(g, 1e-5, 1e5), Spread(g, 1e-5, 1e5)}; },
       [](Arguments x) { return Atan2(x.a, x.b); }, [](Arguments x) { return atan2l(x.a, x.b); }},
      {"Atan2OfExtremeSizes", [](auto& g) { return Arguments{Spread(g, 1e-300, 1e300), Spread(g, 1e-300, 1e300)}; },
       [](Arguments x) { return Atan2(x.a, x.b); }, [](Arguments x) { return atan2l(x.a, x.b); }},
      {"Asin", [](auto& g) { return Arguments{Uniform(g, -1.0, 1.0), 0.0}; },
       [](Arguments x) { return Asin(x.a); }, [](Arguments x) { return asinl(x.a); }},
      {"AcosNearOne", [](auto& g) { return Arguments{Uniform(g, 0.999, 1.0), 0.0}; },
       [](Arguments x) { return Acos(x.a); }, [](Arguments x) { return acosl(x.a); }},
      {"Acos", [](auto& g) { return Arguments{Uniform(g, -1.0, 1.0), 0.0}; },
       [](Arguments x) { return Acos(x.a); }, [](Arguments x) { return acosl(x.a); }},
      {"Log", [](auto& g) { return Arguments{std::fabs(Spread(g, 1e-310, 1e300)), 0.0}; },
       [](Arguments x) { return Log(x.a); }, [](Arguments x) { return logl(x.a); }},
      {"LogNearOne", [](auto& g) { return Arguments{Uniform(g, 0.99, 1.01), 0.0}; },
       [](Arguments x) { return Log(x.a); }, [](Arguments x) { return logl(x.a); }},
      {"Cbrt", [](auto& g) { return Arguments{Spread(g, 1e-300, 1e300), 0.0}; },
       [](Arguments x) { return Cbrt(x.a); }, [](Arguments x) { return cbrtl(x.a); }},
      {"PowOfFractions", [](auto& g) { return Arguments{Uniform(g, 0.0, 1.0), Uniform(g, 0.0, 6.0)}; },
       [](Arguments x) { return Pow(x.a, x.b); }, [](Arguments x) { return powl(x.a, x.b); }},
      {"PowWide", [](auto& g) { return Arguments{std::fabs(Spread(g, 1e-3, 1e3)), Uniform(g, -100.0, 100.0)}; },
       [](Arguments x) { return Pow(x.a, x.b); }, [](Arguments x) { return powl(x.a, x.b); }},
      // Results near the largest double and in the subnormal range.
      {"PowNearOverflow",
       [](auto& g) {
         const double x = Uniform(g, 2.0, 3.0);
         // x^(1023.9 / log2 x) is 2^1023.9, just under the overflow at 2^1024. The factor lowers
         // the exponent to no less than about 1013.7, so the results are huge but finite; for x =
         // 2, y lies between 1013.7 and 1023.9.
         return Arguments{x, 1023.9 / std::log2(x) * Uniform(g, 0.99, 1.0)};
       },
       [](Arguments x) { return Pow(x.a, x.b); }, [](Arguments x) { return powl(x.a, x.b); }},
      {"PowIntoSubnormals",
       [](auto& g) {
         const double x = Uniform(g, 0.5, 0.9);
         // log2 x is negative for x < 1, so y comes out positive. The results lie between 2^-1060
         // and about 2^-1049, under the smallest normal double 2^-1022 but over 2^-1074, so they
         // keep only some of their bits.
         return Arguments{x, -1060.0 / std::log2(x) * Uniform(g, 0.99, 1.0)};
       },
       [](Arguments x) { return Pow(x.a, x.b); }, [](Arguments x) { return powl(x.a, x.b); }},
      {"PowOfNegativeBaseAndIntegerExponent",
       [](auto& g) { return Arguments{-Uniform(g, 0.1, 10.0), std::floor(Uniform(g, -30.0, 30.0))}; },
       [](Arguments x) { return Pow(x.a, x.b); }, [](Arguments x) { return powl(x.a, x.b); }},
  };
}

class Accuracy : public ::testing::TestWithParam<AccuracyCase> {};

TEST_P(Accuracy, IsWithinOneUnitInTheLastPlace) {
  if (!kLongDoubleReference) GTEST_SKIP() << "no long double reference more accurate than double here";
  const AccuracyCase& c = GetParam();
  // A fixed seed repeats the same draws in each run of a build, so a failure can be reproduced.
  std::mt19937_64 generator(20261219);
  double worst = 0.0;
  Arguments worstAt{};
  for (int i = 0; i < 20000; ++i) {
    const Arguments x = c.draw(generator);
    const double error = UnitsInTheLastPlace(c.ours(x), c.exact(x));
    if (!(error <= worst)) {
      worst = error;
      worstAt = x;
    }
  }
  // Only the largest error is reported, with its arguments in hexadecimal, which gives their exact
  // bits for a retry.
  EXPECT_LE(worst, 1.0) << c.name << " at " << std::hexfloat << worstAt.a << ", " << worstAt.b;
}

INSTANTIATE_TEST_SUITE_P(Functions, Accuracy, ::testing::ValuesIn(Cases()), vxtest::CaseName());

// The double power, within about half a unit of a double, stands for the exact value here.
TEST(Accuracy, SinglePrecisionPowerIsWithinOneUnitOfAFloatAndNearlyAlwaysTheRoundedValue) {
  std::mt19937_64 generator(7);
  int rounded = 0;
  constexpr int kCount = 20000;
  for (int i = 0; i < kCount; ++i) {
    // Odd rounds draw ordinary bases, even rounds sizes from 1e-30 to 1e30. Both numbers become
    // floats before either power is taken, so the two precisions get identical arguments.
    const auto x = static_cast<float>(i % 2 ? Uniform(generator, 0.0, 2.0) : Spread(generator, 1e-30, 1e30));
    const auto y = static_cast<float>(Uniform(generator, -4.0, 4.0));
    const float got = Pow(std::fabs(x), y);
    const double exact = Pow(static_cast<double>(std::fabs(x)), static_cast<double>(y));
    const float nearest = static_cast<float>(exact);
    // 1e30^4 overflows a float and 1e30^-4 rounds to zero. The spacing used below means nothing at
    // infinity, so here the result must match exactly, and it counts as correctly rounded.
    if (std::isinf(nearest) || nearest == 0.0f) {  // beyond the range of a float
      ASSERT_EQ(got, nearest) << x << "^" << y;
      ++rounded;
      continue;
    }
    // The gap from the nearest float to the next one up is one unit in its last place.
    const double unit = std::nextafter(nearest, std::numeric_limits<float>::infinity()) - nearest;
    ASSERT_LE(std::fabs(static_cast<double>(got) - exact), unit) << x << "^" << y;
    if (got == nearest) ++rounded;
  }
  // Being within one unit still allows the neighbouring float, so this also asks that at least
  // 19980 of the 20000 results be the nearest one.
  EXPECT_GE(rounded, kCount * 999 / 1000);
}

TEST(Accuracy, SinCosGivesTheBitsOfSinAndCos) {
  std::mt19937_64 generator(3);
  for (int i = 0; i < 50000; ++i) {
    const double x = i % 2 ? Uniform(generator, -10.0, 10.0) : Spread(generator, 1e-30, 1e30);
    const SineCosine both = SinCos(x);
    // Comparing the bits as integers also tells -0.0 from 0.0, which `==` on doubles would not.
    ASSERT_EQ(std::bit_cast<std::uint64_t>(both.sine), std::bit_cast<std::uint64_t>(Sin(x))) << std::hexfloat << x;
    ASSERT_EQ(std::bit_cast<std::uint64_t>(both.cosine), std::bit_cast<std::uint64_t>(Cos(x))) << std::hexfloat << x;
  }
}

}  // namespace
}  // namespace portable
