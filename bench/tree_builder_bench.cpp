// The first phases of a tree build (settings to branch levels) on the default tree with the real function
// table and noise, reported as branch points per millisecond ("branch_pts_per_ms").
//
//   build/vx_bench --benchmark_filter=TreeBuilder
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "host/document.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/trunk_skeleton.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace {

void BM_TreeBuilderDefaultTree(benchmark::State& state) {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::RegisterObjectPlugin(verdanix::ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                             &verdanix::Verdanix::Alloc, "oVerdanix", nullptr, 0);
  host::BaseDocument document;
  host::BaseObject* tree = document.InsertObject(host::AllocObject(verdanix::ID_TREE_OBJECT));
  tree->Data().SetBool(verdanix::TREE_WIND_ANIMATE, true);
  const verdanix::BuilderSettings settings = verdanix::ReadBuilderSettings(*tree, document);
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
