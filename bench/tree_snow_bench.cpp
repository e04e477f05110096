// The snow of the default tree: the snow button's metaball surface built from the tree's snow spline, as
// surface quads per millisecond ("quads_per_ms").
//
//   build/vx_bench --benchmark_filter=TreeSnow
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "host/button_press.h"
#include "host/evaluation.h"
#include "host/metaball.h"
#include "tree/tree_params.h"
#include "tree_bench_host.h"

namespace {

void BM_TreeSnowDefaultTree(benchmark::State& state) {
  tree_bench::StartTreeHost();
  host::BaseDocument document;
  host::BaseObject* tree = document.InsertObject(host::AllocObject(verdanix::ID_TREE_OBJECT));
  host::EvaluateDocument(document);
  host::PressButton(*tree, verdanix::TREE_CREATE_SNOW);
  const host::BaseObject* snow = document.GetFirstObject();
  if (snow == nullptr || snow->GetType() != host::HOST_METABALL_OBJECT) {
    state.SkipWithError("the snow button made no metaball");
    return;
  }
  std::int64_t quads = 0;
  for (auto _ : state) {
    const std::unique_ptr<host::PolygonObject> surface = host::BuildMetaballSurface(*snow);
    if (surface) quads += surface->GetPolygonCount();
  }
  state.counters["quads_per_ms"] = benchmark::Counter(static_cast<double>(quads) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TreeSnowDefaultTree)->Unit(benchmark::kMillisecond);

}  // namespace
