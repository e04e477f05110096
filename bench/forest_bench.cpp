// A forest: a document of 32 default trees (each with its own seed) evaluated by the host, on one thread
// and on several ("Forest/threads:N"), reported as triangles per millisecond ("tris_per_ms") of the
// whole evaluation.
//
//   build-release/vx_bench --benchmark_filter=Forest
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <thread>

#include "host/document.h"
#include "host/evaluation.h"
#include "tree/tree_params.h"
#include "tree_bench_host.h"

namespace {

constexpr int kTrees = 32;

void BM_Forest(benchmark::State& state) {
  tree_bench::StartTreeHost();
  host::SetEvaluationThreads(static_cast<unsigned>(state.range(0)));
  std::int64_t triangles = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto document = std::make_unique<host::BaseDocument>();
    for (int i = 0; i < kTrees; ++i) {
      host::BaseObject* tree = document->InsertObject(host::AllocObject(verdanix::ID_TREE_OBJECT));
      tree->Data().SetInt32(verdanix::TREE_SEED, 1000 + i);
    }
    state.ResumeTiming();
    host::EvaluateDocument(*document);
    state.PauseTiming();
    for (const auto& tree : document->Objects()) {
      if (tree->GetCache() != nullptr) triangles += tree_bench::TriangleCount(*tree->GetCache());
    }
    document.reset();
    state.ResumeTiming();
  }
  host::SetEvaluationThreads(1);
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Forest)
    ->Arg(1)
    ->Arg(static_cast<std::int64_t>(std::max(2u, std::thread::hardware_concurrency())))
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
