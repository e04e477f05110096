/*
 * Computes sine and cosine by reducing the argument to quarter turns and a small remainder, then
 * letting the quadrant choose which function of the remainder to evaluate and with what sign. Tiny
 * arguments and non-finite ones are answered first, since the reduction takes finite x only.
 */
#include <cmath>

#include "portable_math/portable_math.h"
#include "portable_math/sine_cosine_steps.h"
#include "quarter_turns.h"

namespace portable {
namespace {

using sine_cosine::CosineOfRemainder;
using sine_cosine::kCosineIsOne;
using sine_cosine::kSineIsArgument;
using sine_cosine::SineOfRemainder;

// Takes the sine and cosine of the remainder r; in quadrant 1, sin(r + pi/2) = cos r and cos(r +
// pi/2) = -sin r.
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
  // Infinity minus itself gives NaN, and a NaN stays NaN.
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
  // This order relies on kCosineIsOne being no larger than kSineIsArgument, as x is returned for
  // the sine here too.
  if (ax < kCosineIsOne) return {x, 1.0};
  if (!std::isfinite(x)) return {x - x, x - x};
  if (ax < kSineIsArgument) return {x, Cos(x)};
  const detail::QuarterTurns q = detail::ReduceQuarterTurns(x);
  return FromQuadrant(q.quadrant, SineOfRemainder(q.remainder), CosineOfRemainder(q.remainder));
}

}  // namespace portable
