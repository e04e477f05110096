// Loading a scene of many objects, in objects per second: the time grows with their number, not its
// square (100,000 nulls took 7.5 s when each was inserted at the top of the document's list). Loading 64
// default trees, each with its seed, is the part of a forest's run that no second thread shortens.
//
//   build/vx_bench_host --benchmark_filter=SceneLoad
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "host/console.h"
#include "scene_loader.h"

namespace {

std::string NullsScene(std::int64_t count) {
  std::string text = R"({"objects": [)";
  for (std::int64_t i = 0; i < count; ++i) {
    text += (i == 0 ? "" : ", ") + std::string(R"({"type": "Null", "name": "n)") + std::to_string(i) + "\"}";
  }
  return text + "]}";
}

void BM_SceneLoadNulls(benchmark::State& state) {
  host::SetConsoleEcho(false);
  const std::string text = NullsScene(state.range(0));
  for (auto _ : state) {
    vxhost::Scene scene;
    const vxhost::AppError e = vxhost::LoadSceneText(text, "nulls.json", ".", scene);
    if (e.Failed()) state.SkipWithError(e.message.c_str());
    benchmark::DoNotOptimize(scene.document.get());
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoadNulls)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond)->Complexity();

void BM_SceneLoadTrees(benchmark::State& state) {
  vxbench::Modules();
  const std::string text = R"({"objects": [)" + vxbench::TreeGridObjects(static_cast<int>(state.range(0))) + "]}";
  for (auto _ : state) {
    vxhost::Scene scene;
    const vxhost::AppError e = vxhost::LoadSceneText(text, "trees.json", ".", scene);
    if (e.Failed()) state.SkipWithError(e.message.c_str());
    benchmark::DoNotOptimize(scene.document.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SceneLoadTrees)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
