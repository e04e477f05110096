// Spline data evaluated the way the tree builder samples its curves: a few hundred evenly spaced
// parameters across the whole curve, once per build. Reported as evaluations per second
// ("items_per_second").
//
//   build/vx_bench --benchmark_filter=SplineData
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/spline_data.h"

namespace {

constexpr std::int32_t kSamples = 512;

void SampleEvenly(benchmark::State& state, const host::SplineData& curve) {
  for (auto _ : state) {
    for (std::int32_t i = 0; i < kSamples; ++i) {
      benchmark::DoNotOptimize(curve.Evaluate(static_cast<double>(i) / (kSamples - 1)));
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kSamples);
}

// Straight from (0, 0) to (1, 1) through knots with zero tangents: the curve's x flattens at both ends.
void BM_SplineDataStraightProfile(benchmark::State& state) {
  host::SplineData curve;
  curve.InsertKnot(1.0, 1.0, 0);
  curve.DeleteKnot(1);
  SampleEvenly(state, curve);
}
BENCHMARK(BM_SplineDataStraightProfile);

// A trunk-like profile: three knots whose tangents keep x rising through both spans.
void BM_SplineDataTrunkProfile(benchmark::State& state) {
  host::SplineData curve;
  curve.DeleteKnot(0);
  curve.DeleteKnot(0);
  curve.InsertKnot(0.0, 1.0, 0);
  curve.InsertKnot(0.15, 0.65, 0);
  curve.InsertKnot(1.0, 0.43, 0);
  curve.GetKnot(0)->rightTangent = {0.02, -0.1, 0.0};
  curve.GetKnot(1)->leftTangent = {-0.1, 0.1, 0.0};
  curve.GetKnot(1)->rightTangent = {0.1, -0.1, 0.0};
  curve.GetKnot(2)->leftTangent = {-0.1, 0.0, 0.0};
  SampleEvenly(state, curve);
}
BENCHMARK(BM_SplineDataTrunkProfile);

}  // namespace
