/*
 * Chooses on each call between the host's batched evaluation and a loop of single ones, so a
 * changed kCurves setting applies from the next call.
 */
#include "shared/curve_values.h"

#include <algorithm>
#include <cstddef>

namespace verdanix {

void CurveValues(const host::SplineData& curve, std::span<const double> x, std::span<double> r_values) {
  if (CurrentHostCalls(HostSeam::kCurves) == HostCalls::kBatched) {
    curve.EvaluateMany(x, r_values);
    return;
  }
  const std::size_t count = std::min(x.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) r_values[i] = curve.Evaluate(x[i]);
}

}  // namespace verdanix
