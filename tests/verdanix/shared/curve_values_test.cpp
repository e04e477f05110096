// The curve seam gives the bits of one evaluation per x whether it calls the host's batched evaluation
// or evaluates x by x, as a host without the batched call makes it do.
#include "shared/curve_values.h"
#include "verdanix/shared/host_calls_held.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <vector>

namespace verdanix {
namespace {

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(CurveValues, EveryWayOfCallingGivesTheBitsOfOneEvaluationPerX) {
  host::SplineData curve;
  curve.InsertKnot(0.4, 0.8, 0);
  curve.GetKnot(0)->rightTangent = {0.2, 0.3, 0.0};
  curve.GetKnot(1)->leftTangent = {-0.1, 0.2, 0.0};
  curve.GetKnot(1)->rightTangent = {0.1, -0.2, 0.0};
  std::vector<double> x = {-0.5, 0.0, 0.4, 1.0, 3.0, std::numeric_limits<double>::quiet_NaN()};
  for (int i = 0; i < 300; ++i) x.push_back(i / 299.0);
  std::vector<double> expected;
  for (const double v : x) expected.push_back(curve.Evaluate(v));
  for (const HostCalls calls : {HostCalls::kBatched, HostCalls::kOneValuePerCall}) {
    const testing::HostCallsHeld held(HostCalls::kBatched, calls);
    std::vector<double> values(x.size() + 2, -3.0);  // two past the x stay as they are
    CurveValues(curve, x, values);
    for (std::size_t i = 0; i < x.size(); ++i) {
      EXPECT_TRUE(SameBits(values[i], expected[i])) << "x " << x[i] << " per value " << (calls == HostCalls::kOneValuePerCall);
    }
    EXPECT_EQ(values[x.size()], -3.0);
    EXPECT_EQ(values[x.size() + 1], -3.0);
  }
}

}  // namespace
}  // namespace verdanix
