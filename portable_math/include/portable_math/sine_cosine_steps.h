#pragma once

#include <bit>
#include <cmath>
#include <cstdint>

#include "portable_math/double_double.h"

// The steps of Sin, Cos and SinCos for an argument of moderate size, for those functions and for code that
// takes the same steps for several arguments side by side in vector lanes: one definition, so both give
// the same bits. Each step is straight-line arithmetic; the choices between paths are left to the caller.
namespace portable::sine_cosine {

// Taylor coefficients: on |r| <= pi/4 the first term left out is below 2^-60 of the result.
inline constexpr double kSine[] = {-1.0 / 6.0,           1.0 / 120.0,           -1.0 / 5040.0,
                                   1.0 / 362880.0,       -1.0 / 39916800.0,     1.0 / 6227020800.0,
                                   -1.0 / 1307674368000.0, 1.0 / 355687428096000.0};
inline constexpr double kCosine[] = {1.0 / 24.0,           -1.0 / 720.0,            1.0 / 40320.0,
                                     -1.0 / 3628800.0,     1.0 / 479001600.0,       -1.0 / 87178291200.0,
                                     1.0 / 20922789888000.0};

// Below these sin x rounds to x and cos x to 1 (x^2/6 and x^2/2 under half a unit in the last place).
inline constexpr double kSineIsArgument = 0x1p-26;
inline constexpr double kCosineIsOne = 0x1p-27;

inline constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
// pi/2 in three parts: the first two of 33 bits, so that their products with a count of up to 2^19
// quarter turns are exact.
inline constexpr double kHalfPi1 = 0x1.921fb54400000p+0;
inline constexpr double kHalfPi2 = 0x1.0b4611a600000p-34;
inline constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
// Below this the three-part reduction is exact enough; its count fits the exact products.
inline constexpr double kShortReductionLimit = 0x1p19;
// A remainder this small lost so many bits to cancellation that the long reduction takes over.
inline constexpr double kCancellationLimit = 0x1p-30;
// The count rounded to the nearest integer by the round-to-nearest of an add of 1.5 * 2^52; the sum's
// lowest bits are then the count modulo 4, for negative counts too.
inline constexpr double kRoundingShift = 0x1.8p52;

template <std::size_t N>
[[gnu::always_inline]] inline double Horner(const double (&c)[N], double z) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + c[i];
  return sum;
}

// sin(hi + lo) for |hi + lo| <= pi/4: hi + (hi^3 S(hi^2) + lo cos(hi)), the small part summed first.
[[gnu::always_inline]] inline double SineOfRemainder(detail::DoubleDouble r) {
  const double z = r.hi * r.hi;
  const double tail = (z * r.hi) * Horner(kSine, z) + r.lo * (1.0 - 0.5 * z);
  return r.hi + tail;
}

// cos(hi + lo) for |hi + lo| <= pi/4: 1 - hi^2/2 with hi^2 exact and the rounding of the
// difference kept, then hi^4 C(hi^2) - hi lo.
[[gnu::always_inline]] inline double CosineOfRemainder(detail::DoubleDouble r) {
  const detail::DoubleDouble square = detail::TwoProduct(r.hi, r.hi);
  const double half = 0.5 * square.hi;
  const double w = 1.0 - half;
  const double tail = ((1.0 - w) - half) - 0.5 * square.lo +
                      (square.hi * square.hi * Horner(kCosine, square.hi) - r.hi * r.lo);
  return w + tail;
}

// x as a count of quarter turns plus a remainder by the three-part pi/2; it holds where ShortReductionHolds.
struct ShortQuarterTurns {
  double count;              // the count, an integer
  std::uint64_t quadrant;    // the count modulo 4
  detail::DoubleDouble remainder;
};

[[gnu::always_inline]] inline ShortQuarterTurns ReduceShort(double x) {
  const double shifted = x * kTwoOverPi + kRoundingShift;
  const double n = shifted - kRoundingShift;
  const double first = x - n * kHalfPi1;  // exact: n * kHalfPi1 is exact and close to x
  const detail::DoubleDouble second = detail::TwoSum(first, -(n * kHalfPi2));
  return {n, std::bit_cast<std::uint64_t>(shifted) & 3u, detail::FastTwoSum(second.hi, second.lo - n * kHalfPi3)};
}

// Whether ReduceShort(x) is the reduction of x: |x| below the limit (so x is finite), and the remainder
// not a cancellation's leftover.
[[gnu::always_inline]] inline bool ShortReductionHolds(double x, const ShortQuarterTurns& q) {
  return std::fabs(x) < kShortReductionLimit && (std::fabs(q.remainder.hi) >= kCancellationLimit || q.count == 0.0);
}

}  // namespace portable::sine_cosine
