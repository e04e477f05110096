// Tree builds on the default tree with the real function table and noise: the first phases (settings to
// branch levels) as branch points per millisecond ("branch_pts_per_ms"), the whole build as triangles per
// millisecond ("tris_per_ms").
//
//   build/vx_bench --benchmark_filter=TreeBuilder
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/trunk_skeleton.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"
#include "tree_bench_host.h"

namespace {

void BM_TreeBuilderDefaultTree(benchmark::State& state) {
  tree_bench::StartTreeHost();
  tree_bench::BenchTree bench;
  host::BaseObject* tree = &bench.Object();
  tree->Data().SetBool(verdanix::TREE_WIND_ANIMATE, true);
  const verdanix::BuilderSettings settings = verdanix::ReadBuilderSettings(*tree, *tree->GetDocument());
  std::int64_t points = 0;
  for (auto _ : state) {
    const verdanix::BuildStart start = verdanix::StartBuild(settings, {});
    const verdanix::TrunkSkeleton trunk = verdanix::BuildTrunkSkeleton(settings, start);
    const verdanix::GrownBranches branches = verdanix::GrowBranchLevels(settings, start, trunk);
    points += branches.allBranchPoints.Count();
    benchmark::DoNotOptimize(branches.allBranchPoints.Data());
  }
  state.counters["branch_pts_per_ms"] =
      benchmark::Counter(static_cast<double>(points) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeBuilderDefaultTree)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// A whole build of the default tree (settings to the result objects), reported as triangles per
// millisecond ("tris_per_ms"). Every build gives the same tree, so its triangles are counted once, on a
// build before the timed ones, and the timed loop measures the builds alone.
void BM_TreeBuildGeometryDefaultTree(benchmark::State& state) {
  tree_bench::StartTreeHost();
  tree_bench::BenchTree tree;
  std::int64_t triangles = 0;
  if (const std::unique_ptr<host::BaseObject> first = tree.Build()) triangles = tree_bench::TriangleCount(*first);
  for (auto _ : state) {
    const std::unique_ptr<host::BaseObject> result = tree.Build();
    benchmark::DoNotOptimize(result.get());
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) * state.iterations() / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeBuildGeometryDefaultTree)->Unit(benchmark::kMillisecond);

}  // namespace
