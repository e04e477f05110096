#pragma once

#include "portable_math/double_double.h"

namespace portable::detail {

// x as n quarter turns plus a remainder: x = n * pi/2 + (hi + lo), |hi + lo| <= pi/4 (a hair more at
// the rounding of n), hi + lo within about 2^-60 of its own size of the exact remainder.
struct QuarterTurns {
  int quadrant;  // n modulo 4, 0 to 3
  DoubleDouble remainder;
};

// For finite x.
QuarterTurns ReduceQuarterTurns(double x);

}  // namespace portable::detail
