// The spacing of the geometry library's vector ranges, shared by the library and by callers that lay a
// range straight into arrays of their own instead of taking a new array per range.
#pragma once

#include <cstdint>

#include "host/math.h"

namespace shapeworks {

// The spacing rule: ((b - a) * i) / d + a, with the integer divisor d taken through single precision.
inline double Spaced(double a, double b, std::int32_t i, std::int32_t d) {
  const double divisor = static_cast<double>(static_cast<float>(d));
  return ((b - a) * static_cast<double>(i)) / divisor + a;
}

inline host::Vector SpacedVector(const host::Vector& a, const host::Vector& b, std::int32_t i, std::int32_t d) {
  return {Spaced(a.x, b.x, i, d), Spaced(a.y, b.y, i, d), Spaced(a.z, b.z, i, d)};
}

inline host::Vector Midpoint(const host::Vector& a, const host::Vector& b) {
  return {(a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5};
}

// Hands the points of LinspaceVectorEx(a, b, count, includeEnd, midpointWhenSingle) to `take` in order,
// until `take` returns false.
template <typename Take>
void LinspaceVectorExEach(const host::Vector& a, const host::Vector& b, std::int32_t count, bool includeEnd,
                          bool midpointWhenSingle, Take take) {
  if (count <= 1) {
    take(midpointWhenSingle ? Midpoint(a, b) : a);
    return;
  }
  const std::int32_t d = includeEnd ? count - 1 : count;
  for (std::int32_t i = 0; i < count; ++i) {
    if (!take(SpacedVector(a, b, i, d))) return;
  }
}

}  // namespace shapeworks
