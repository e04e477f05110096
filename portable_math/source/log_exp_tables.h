#pragma once

#include <array>

#include "portable_math/double_double.h"

// The tables of the logarithm and the exponential, each entry the double nearest to its exact value and
// what remains of it (computed once in 300-bit arithmetic).
namespace portable::detail {

// The logarithm's 128 sub-intervals of [0x1.69p-1, 0x1.69p+0): for each, c, near the reciprocal of the
// sub-interval's middle (exactly 1 for the one around 1), and -ln c.
struct LogarithmEntry {
  double c;
  DoubleDouble minusLogC;
};
extern const std::array<LogarithmEntry, 128> kLogarithmTable;

// 2^(j/128) for j = 0 .. 127.
extern const std::array<DoubleDouble, 128> kExponentialTable;

}  // namespace portable::detail
