#include "shared/curve_values.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

namespace verdanix {
namespace {

std::atomic<HostCurveCalls> gHostCurveCalls{HostCurveCalls::kBatched};

}  // namespace

void SetHostCurveCalls(HostCurveCalls calls) { gHostCurveCalls.store(calls, std::memory_order_relaxed); }

HostCurveCalls CurrentHostCurveCalls() { return gHostCurveCalls.load(std::memory_order_relaxed); }

void CurveValues(const host::SplineData& curve, std::span<const double> x, std::span<double> r_values) {
  if (CurrentHostCurveCalls() == HostCurveCalls::kBatched) {
    curve.EvaluateMany(x, r_values);
    return;
  }
  const std::size_t count = std::min(x.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) r_values[i] = curve.Evaluate(x[i]);
}

}  // namespace verdanix
