// Scatter builds with the real function table and noise, as clones per millisecond ("clones_per_ms"):
// 100,000 clones on a 200 x 200 grid in surface mode, a whole output pass each (conversion of the
// distribution, candidates, keep tests, relax, transforms, child choice and the instance output), with
// relax off (0), on (1: ten passes, reach 10 units, five neighbours) and on with vertical projection (2);
// and 1,000 clones on the same grid with relax off, whose time is mostly the fixed cost of a build (the
// conversion of the distribution and its per-triangle tables). Beside each rate, "x_write_limit": the
// build's time over a plain loop writing the same clone matrices (write_limit.h).
//
//   build/vx_bench --benchmark_filter=Scatter
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "flat_grid.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/noise.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "scatter/qv_scatter.h"
#include "scatter/scatter_params.h"
#include "shapeworks_client.h"
#include "write_limit.h"

namespace {

// Builds a scatter of `count` clones on the 200 x 200 grid with relax `relax` (0 off, 1 on, 2 on and
// projected) over and over, and reports its rates.
void RunScatterOnGrid(benchmark::State& state, std::int32_t count, std::int64_t relax) {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::SetNoiseLibraryAvailable(true);
  host::RegisterObjectPlugin(verdanix::ID_SCATTER_OBJECT, "Scatterlace",
                             host::HOST_OBJECT_GENERATOR + host::HOST_OBJECT_INPUT + 1024, &verdanix::QvScatter::Alloc,
                             "oQvScatter", nullptr, 0);
  host::BaseDocument document;
  host::BaseObject* ground = document.InsertObject(testing_support::FlatGrid(200, 2000.0));
  host::BaseObject* scatter = document.InsertObject(host::AllocObject(verdanix::ID_SCATTER_OBJECT));
  scatter->InsertUnder(testing_support::FlatGrid(1, 5.0));
  host::BaseContainer& data = scatter->Data();
  data.SetLink(verdanix::SCATTER_DISTRIBUTION_OBJECT, ground->AsLink());
  data.SetInt32(verdanix::SCATTER_COUNT, count);
  if (relax >= 1) {
    data.SetBool(verdanix::SCATTER_RELAX, true);
    data.SetFloat(verdanix::SCATTER_RELAX_RADIUS, 100.0);  // compared with squared distances: a reach of 10
  }
  data.SetBool(verdanix::SCATTER_RELAX_PROJECT, relax == 2);
  auto* instance = host::GetNodeDataAs<verdanix::QvScatter>(*scatter);
  const host::HierarchyContext context(&document, 1);
  std::int64_t clones = 0;
  bench::WriteLimitRatio ratio;
  for (auto _ : state) {
    ratio.Start();
    scatter->MarkChanged(host::HOST_DIRTY_DATA);  // every pass is a rebuild
    const std::unique_ptr<host::BaseObject> output(instance->GenerateOutput(scatter, context));
    clones += instance->clones.Count();
    benchmark::DoNotOptimize(output.get());
    ratio.Stop();
  }
  state.counters["clones_per_ms"] =
      benchmark::Counter(static_cast<double>(clones) / 1000.0, benchmark::Counter::kIsRate);
  ratio.Report(state, bench::CloneWriteLimit(instance->clones.Count()));
  host::ResetRegistry();
}

void BM_ScatterOnGrid(benchmark::State& state) { RunScatterOnGrid(state, 100000, state.range(0)); }
BENCHMARK(BM_ScatterOnGrid)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ScatterThousandOnGrid(benchmark::State& state) { RunScatterOnGrid(state, 1000, 0); }
BENCHMARK(BM_ScatterThousandOnGrid)->Unit(benchmark::kMillisecond);

}  // namespace
