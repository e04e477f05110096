// Rock builds with the real function table and noise, as triangles per millisecond ("tris_per_ms"): the
// default rock (render subdivision 10, 100 segments) and a coarse one (subdivision 1, 10 segments).
//
//   build/vx_bench --benchmark_filter=Rock
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "host/document.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "rock/rock.h"
#include "rock/rock_params.h"
#include "shapeworks_client.h"

namespace {

void BM_RockBuild(benchmark::State& state) {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::RegisterObjectPlugin(verdanix::ID_ROCK_OBJECT, "Rock", host::HOST_OBJECT_GENERATOR, &verdanix::Rock::Alloc,
                             "orock", nullptr, 0);
  host::BaseDocument document;
  host::BaseObject* rock = document.InsertObject(host::AllocObject(verdanix::ID_ROCK_OBJECT));
  rock->Data().SetInt32(verdanix::ROCK_RENDER_SUBDIVISION, static_cast<std::int32_t>(state.range(0)));
  auto* instance = host::GetNodeDataAs<verdanix::Rock>(*rock);
  std::int64_t triangles = 0;
  for (auto _ : state) {
    const std::unique_ptr<host::BaseObject> result = instance->BuildGeometry(*rock);
    if (result) triangles += 2 * static_cast<const host::PolygonObject&>(*result).GetPolygonCount();
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RockBuild)->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
