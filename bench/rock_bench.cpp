// Rock builds with the real function table and noise, as triangles per millisecond ("tris_per_ms"): the
// default rock (render subdivision 10, 100 segments), a coarse one (subdivision 1, 10 segments) and the
// finest (subdivision 50, 500 segments). Beside each rate, "x_write_limit": the build's time over a plain
// loop writing a mesh of the same size (write_limit.h). The peak resident memory of a run with one case
// (`/usr/bin/time -f %M`) is that of its builds.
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
#include "write_limit.h"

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
  std::int64_t points = 0, quads = 0;
  bench::WriteLimitRatio ratio;
  for (auto _ : state) {
    ratio.Start();
    const std::unique_ptr<host::BaseObject> result = instance->BuildGeometry(*rock);
    ratio.Stop();
    if (!result) continue;
    const auto& mesh = static_cast<const host::PolygonObject&>(*result);
    triangles += 2 * mesh.GetPolygonCount();
    points = mesh.GetPointCount();
    quads = mesh.GetPolygonCount();
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
  ratio.Report(state, bench::MeshWriteLimit(points, quads));
}
BENCHMARK(BM_RockBuild)->Arg(10)->Arg(1)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
