#pragma once

#include "portable_math/double_double.h"

namespace portable::detail {

// ln x for finite x > 0 as a pair, within about 2^-100 of its size plus 2^-66 of ln x: enough for a
// power's product with its exponent to keep every bit of the result.
DoubleDouble LogarithmOfPositive(double x);

// e^(hi + lo), rounded once, for any pair: overflows to infinity and underflows to zero like the
// exact value would.
double ExponentialOf(DoubleDouble t);

// x^y to single precision, for finite x > 0 other than 1 and finite y other than 0.
float SinglePrecisionPower(double x, double y);

}  // namespace portable::detail
