// Tree builds on the default tree with the real function table and noise: the first phases (settings to
// branch levels) as branch points per millisecond ("branch_pts_per_ms"), the whole build as triangles per
// millisecond ("tris_per_ms").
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

namespace {

// Triangles of a polygon object and everything below it; a quad counts as two.
std::int64_t TriangleCount(const host::BaseObject& object) {
  std::int64_t triangles = 0;
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    for (const host::Polygon& q : static_cast<const host::PolygonObject&>(object).Polygons()) {
      triangles += q.IsTriangle() ? 1 : 2;
    }
  }
  for (const auto& child : object.Children()) triangles += TriangleCount(*child);
  return triangles;
}

// A whole build of the default tree (settings to the result objects), reported as triangles per
// millisecond ("tris_per_ms").
void BM_TreeBuildGeometryDefaultTree(benchmark::State& state) {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::RegisterObjectPlugin(verdanix::ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                             &verdanix::Verdanix::Alloc, "oVerdanix", nullptr, 0);
  host::BaseDocument document;
  host::BaseObject* tree = document.InsertObject(host::AllocObject(verdanix::ID_TREE_OBJECT));
  auto* instance = host::GetNodeDataAs<verdanix::Verdanix>(*tree);
  std::int64_t triangles = 0;
  for (auto _ : state) {
    const std::unique_ptr<host::BaseObject> result = instance->BuildGeometry(*tree);
    if (result) triangles += TriangleCount(*result);
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeBuildGeometryDefaultTree)->Unit(benchmark::kMillisecond);

}  // namespace
