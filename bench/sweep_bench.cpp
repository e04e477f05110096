// Tube sweeps over a long path: RingSweep and RingSweepCapped, called through the client side the way the
// tree builder calls them, with the real table installed. Reported as path points per millisecond
// ("path_pts_per_ms") and result points per millisecond ("out_pts_per_ms").
//
//   build/vx_bench --benchmark_filter=Sweep
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>

#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"

namespace {

using host::FloatArray;
using host::Vector;
using host::VectorArray;

constexpr std::int32_t kPathPoints = 1000;

// A rising, gently winding path (a trunk or a long branch).
VectorArray MakePath(std::int32_t count) {
  VectorArray path;
  path.Reserve(count);
  for (std::int32_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / count;
    path.Append({std::sin(t * 12.0) * 2.0, t * 100.0, std::cos(t * 7.0) * 1.5});
  }
  return path;
}

FloatArray MakeProfile(std::int32_t count) {
  FloatArray profile;
  profile.Reserve(count);
  for (std::int32_t i = 0; i < count; ++i) profile.Append(1.0 - 0.8 * static_cast<double>(i) / count);
  return profile;
}

// Sets the rates from the loop's own wall-clock time (Google Benchmark's kIsRate would label a
// per-millisecond figure "/s"), plus the library's standard items_per_second for the result points.
void SetRates(benchmark::State& state, std::int64_t outPointsPerCall, double loopMilliseconds) {
  const double calls = static_cast<double>(state.iterations());
  if (loopMilliseconds <= 0.0) return;
  state.counters["path_pts_per_ms"] = calls * kPathPoints / loopMilliseconds;
  state.counters["out_pts_per_ms"] = calls * static_cast<double>(outPointsPerCall) / loopMilliseconds;
  state.SetItemsProcessed(state.iterations() * outPointsPerCall);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void BM_RingSweep(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  const VectorArray path = MakePath(kPathPoints);
  std::int64_t outPoints = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    VectorArray tube = shapeworks::RingSweep(path, N, 1.5, 0.6, 1.2, 0.3);
    outPoints = tube.Count();
    benchmark::DoNotOptimize(tube.Data());
  }
  const double ms = MillisecondsSince(start);
  if (outPoints != static_cast<std::int64_t>(kPathPoints + 1) * N)
    state.SkipWithError("unexpected point count");
  SetRates(state, outPoints, ms);
}

void BM_RingSweepCapped(benchmark::State& state) {
  const auto N = static_cast<std::int32_t>(state.range(0));
  const VectorArray path = MakePath(kPathPoints);
  const FloatArray profile = MakeProfile(kPathPoints);
  const VectorArray noShape;
  std::int64_t outPoints = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    VectorArray tube = shapeworks::RingSweepCapped(path, N, 2.0, profile, 0.3, false, noShape, 2.0, 90.0, 1.0,
                                                   12345, 0.0, 0.0, 5, 0.3, 2.0, 15.0, false);
    outPoints = tube.Count();
    benchmark::DoNotOptimize(tube.Data());
  }
  const double ms = MillisecondsSince(start);
  if (outPoints != static_cast<std::int64_t>(kPathPoints) * N) state.SkipWithError("unexpected point count");
  SetRates(state, outPoints, ms);
}

BENCHMARK(BM_RingSweep)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingSweepCapped)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The sweeps call other operations through the client side: the table must be registered.
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  if (!shapeworks::InstallShapeworks()) return 1;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
