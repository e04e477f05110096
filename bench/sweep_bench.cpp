// Tube sweeps over a long path: RingSweep and RingSweepCapped, called through the client side the way the
// tree builder calls them, with the real table installed. Reported as path points per millisecond
// ("path_pts_per_ms") and result points per millisecond ("out_pts_per_ms"). Beside them the folded strips
// of the flowers, many short ArcSweeps one after the other (BM_ArcSweep/N/R: N points across, R along),
// reported as result points per millisecond.
//
//   build/vx_bench --benchmark_filter=Sweep
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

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

// A batch of short strips, each swept alone as the flower parts sweep their blades and petals: every strip
// has a spine of its own, the other arguments are shared.
void BM_ArcSweep(benchmark::State& state) {
  constexpr std::int32_t kStrips = 1000;
  const auto N = static_cast<std::int32_t>(state.range(0));
  const auto R = static_cast<std::int32_t>(state.range(1));
  std::vector<VectorArray> spines(kStrips);
  for (std::int32_t b = 0; b < kStrips; ++b) {
    for (std::int32_t i = 0; i < R; ++i) {
      const double t = static_cast<double>(i) / R;
      spines[static_cast<std::size_t>(b)].Append({0.1 * b + std::sin(t * 3.0 + b) * t, t * 10.0, 0.05 * b * t * t});
    }
  }
  const FloatArray profile = MakeProfile(R);
  const host::Matrix frame{{0, 0, 0}, {0.6, 0, -0.8}, {0, 1, 0}, {0.8, 0, 0.6}};
  std::int64_t outPoints = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    outPoints = 0;
    for (const VectorArray& spine : spines) {
      VectorArray strip = shapeworks::ArcSweep(spine, N, 0.4, profile, 60.0, 0.2, 0.9, 0.3, frame, 5.0, 1.0, false);
      outPoints += strip.Count();
      benchmark::DoNotOptimize(strip.Data());
    }
  }
  const double ms = MillisecondsSince(start);
  if (outPoints != static_cast<std::int64_t>(kStrips) * R * N) state.SkipWithError("unexpected point count");
  if (ms > 0.0) state.counters["out_pts_per_ms"] = static_cast<double>(state.iterations()) * outPoints / ms;
}

BENCHMARK(BM_RingSweep)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RingSweepCapped)->Arg(8)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ArcSweep)->Args({3, 6})->Args({3, 11})->Args({7, 9})->Unit(benchmark::kMicrosecond);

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
