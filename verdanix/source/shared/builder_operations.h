// Small operations of the tree generator that several builder phases (and the flower builder) share.
#pragma once

#include <cstdint>

#include "host/array.h"
#include "host/math.h"

namespace verdanix {

// 0 below `lower`, 1 at or above `upper`, else t*t*(3 - 2t) with t the position between them. The tests
// come in this order, so with lower > upper everything below `lower` is 0 and everything else 1.
double SmoothStep(double lower, double upper, double x);

// The unit vector of v as the geometry library forms it: each component multiplied by the reciprocal of
// the length (a division rounds differently in the last bit); the zero vector stays zero. Inline: the
// leaf anchors normalise two directions each.
inline host::Vector Normalised(const host::Vector& v) {
  const double length = host::Length(v);
  if (length == 0.0) return {};
  return v * (1.0 / length);
}

// Shuffles in place with a generator seeded by `seed`: for i from n - 1 down to 1, swaps element i with
// element trunc(u * n), u uniform in [0, 1). The partner comes from the whole array, not from 0 .. i.
void ShuffleValues(host::FloatArray& values, std::int32_t seed);

}  // namespace verdanix
