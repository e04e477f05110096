#include <cmath>

#include "double_double.h"
#include "portable_math/portable_math.h"
#include "quarter_turns.h"

namespace portable {
namespace {

using detail::DoubleDouble;

// Taylor coefficients: on |r| <= pi/4 the first term left out is below 2^-60 of the result.
constexpr double kSine[] = {-1.0 / 6.0,           1.0 / 120.0,           -1.0 / 5040.0,
                            1.0 / 362880.0,       -1.0 / 39916800.0,     1.0 / 6227020800.0,
                            -1.0 / 1307674368000.0, 1.0 / 355687428096000.0};
constexpr double kCosine[] = {1.0 / 24.0,           -1.0 / 720.0,            1.0 / 40320.0,
                              -1.0 / 3628800.0,     1.0 / 479001600.0,       -1.0 / 87178291200.0,
                              1.0 / 20922789888000.0};

template <std::size_t N>
double Horner(const double (&c)[N], double z) {
  double sum = c[N - 1];
  for (std::size_t i = N - 1; i-- > 0;) sum = sum * z + c[i];
  return sum;
}

// sin(hi + lo) for |hi + lo| <= pi/4: hi + (hi^3 S(hi^2) + lo cos(hi)), the small part summed first.
double SineOfRemainder(DoubleDouble r) {
  const double z = r.hi * r.hi;
  const double tail = (z * r.hi) * Horner(kSine, z) + r.lo * (1.0 - 0.5 * z);
  return r.hi + tail;
}

// cos(hi + lo) for |hi + lo| <= pi/4: 1 - hi^2/2 with hi^2 exact and the rounding of the
// difference kept, then hi^4 C(hi^2) - hi lo.
double CosineOfRemainder(DoubleDouble r) {
  const DoubleDouble square = detail::TwoProduct(r.hi, r.hi);
  const double half = 0.5 * square.hi;
  const double w = 1.0 - half;
  const double tail = ((1.0 - w) - half) - 0.5 * square.lo +
                      (square.hi * square.hi * Horner(kCosine, square.hi) - r.hi * r.lo);
  return w + tail;
}

// Below these sin x rounds to x and cos x to 1 (x^2/6 and x^2/2 under half a unit in the last place).
constexpr double kSineIsArgument = 0x1p-26;
constexpr double kCosineIsOne = 0x1p-27;

SineCosine FromQuadrant(int quadrant, double sine, double cosine) {
  switch (quadrant) {
    case 0: return {sine, cosine};
    case 1: return {cosine, -sine};
    case 2: return {-sine, -cosine};
    default: return {-cosine, sine};
  }
}

}  // namespace

double Sin(double x) {
  if (std::fabs(x) < kSineIsArgument) return x;
  if (!std::isfinite(x)) return x - x;
  const detail::QuarterTurns q = detail::ReduceQuarterTurns(x);
  switch (q.quadrant) {
    case 0: return SineOfRemainder(q.remainder);
    case 1: return CosineOfRemainder(q.remainder);
    case 2: return -SineOfRemainder(q.remainder);
    default: return -CosineOfRemainder(q.remainder);
  }
}

double Cos(double x) {
  if (std::fabs(x) < kCosineIsOne) return 1.0;
  if (!std::isfinite(x)) return x - x;
  const detail::QuarterTurns q = detail::ReduceQuarterTurns(x);
  switch (q.quadrant) {
    case 0: return CosineOfRemainder(q.remainder);
    case 1: return -SineOfRemainder(q.remainder);
    case 2: return -CosineOfRemainder(q.remainder);
    default: return SineOfRemainder(q.remainder);
  }
}

SineCosine SinCos(double x) {
  const double ax = std::fabs(x);
  if (ax < kCosineIsOne) return {x, 1.0};
  if (!std::isfinite(x)) return {x - x, x - x};
  if (ax < kSineIsArgument) return {x, Cos(x)};
  const detail::QuarterTurns q = detail::ReduceQuarterTurns(x);
  return FromQuadrant(q.quadrant, SineOfRemainder(q.remainder), CosineOfRemainder(q.remainder));
}

}  // namespace portable
