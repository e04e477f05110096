// The host noise sampled the way the tree builder samples it: leaf surface rows (short runs along one axis
// each, their other two coordinates the same for every leaf; as points, and by line), one long line at a
// moving time (leaf gusts) and scattered points. Reported as samples per second ("items_per_second").
//
//   build/vx_bench --benchmark_filter=Noise
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "host/noise.h"

namespace {

using host::Vector;

constexpr std::uint32_t kSeed = 12345;
constexpr std::int32_t kType = host::kNoiseTypeDefault;
constexpr double kOctaves = 2.0;

void SampleAll(benchmark::State& state, const std::vector<Vector>& points, double time, double octaves) {
  const host::Noise noise(kSeed);
  std::vector<double> values(points.size());
  for (auto _ : state) {
    noise.SampleMany(kType, false, points, time, octaves, false, 0, values);
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(points.size()));
}

// 256 leaves of five rows: per leaf five points along x, five along y, five along z.
std::vector<Vector> LeafSurfaceRows() {
  constexpr int kLeaves = 256, kRows = 4;
  constexpr double kScale = 0.1;
  std::vector<Vector> points;
  for (int leaf = 0; leaf < kLeaves; ++leaf) {
    const double q = 100.0 * leaf;
    for (int part = 0; part < 3; ++part) {
      for (int row = 0; row <= kRows; ++row) {
        const double u = std::sqrt(static_cast<double>(row) / kRows) + q;
        const Vector at = part == 0   ? Vector{u, 1000.0, 5000.0}
                          : part == 1 ? Vector{500.0, u, 2500.0}
                                      : Vector{100.0, 700.0, u};
        points.push_back(at / kScale);
      }
    }
  }
  return points;
}

// The same leaf surface samples as the tree builder takes them: per line its points by their coordinate
// along it, the three lines of a chunk reading one array of coordinates.
void BM_NoiseLeafSurfaceAlongLines(benchmark::State& state) {
  constexpr int kLeaves = 256, kRows = 4;
  constexpr double kScale = 0.1;
  std::vector<double> along;
  for (int leaf = 0; leaf < kLeaves; ++leaf) {
    for (int row = 0; row <= kRows; ++row)
      along.push_back((std::sqrt(static_cast<double>(row) / kRows) + 100.0 * leaf) / kScale);
  }
  const Vector through[3] = {Vector{0.0, 1000.0, 5000.0} / kScale, Vector{500.0, 0.0, 2500.0} / kScale,
                             Vector{100.0, 700.0, 0.0} / kScale};
  const host::Noise noise(kSeed);
  std::vector<double> values(3 * along.size());
  for (auto _ : state) {
    for (int axis = 0; axis < 3; ++axis) {
      noise.SampleAlongLine(
          kType, false, through[axis], axis, along, 0.0, kOctaves, false, 0,
          std::span<double>(values).subspan(static_cast<std::size_t>(axis) * along.size(), along.size()));
    }
    benchmark::DoNotOptimize(values.data());
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(values.size()));
}

// One leaf gust sample per leaf: a long line along y.
std::vector<Vector> GustLine() {
  std::vector<Vector> points;
  for (int leaf = 0; leaf < 4000; ++leaf) points.push_back(Vector{0.0, 100.0 * leaf, 0.0} / 3.0);
  return points;
}

// Points of a winding branch, every coordinate different from one point to the next.
std::vector<Vector> ScatteredPoints() {
  std::vector<Vector> points;
  for (int i = 0; i < 4000; ++i)
    points.push_back({std::sin(i * 0.1) * 7.0 + i * 0.05, i * 0.13 + 2000.0, std::cos(i * 0.07) * 5.0});
  return points;
}

void BM_NoiseLeafSurfaceRows(benchmark::State& state) { SampleAll(state, LeafSurfaceRows(), 0.0, kOctaves); }
void BM_NoiseGustLineAtTime(benchmark::State& state) { SampleAll(state, GustLine(), 3.37, kOctaves); }
void BM_NoiseScatteredPoints(benchmark::State& state) { SampleAll(state, ScatteredPoints(), 0.0, kOctaves); }
void BM_NoiseScatteredPointsAtTime(benchmark::State& state) { SampleAll(state, ScatteredPoints(), 3.37, 3.5); }

BENCHMARK(BM_NoiseLeafSurfaceRows);
BENCHMARK(BM_NoiseLeafSurfaceAlongLines);
BENCHMARK(BM_NoiseGustLineAtTime);
BENCHMARK(BM_NoiseScatteredPoints);
BENCHMARK(BM_NoiseScatteredPointsAtTime);

}  // namespace
