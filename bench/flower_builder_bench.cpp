// Flower builds with the real function table and noise, as triangles per millisecond ("tris_per_ms"):
//   - a grass field: 10,000 grass plants of 10 blades on a 100 x 100 grid, placed by count;
//   - a flower bed: 1,000 flowering plants on the disc with every part on (stems with blades, leaves and a
//     head of stigma, filaments, sepals and petals; 9 branches each with leaves, 2 sub-branches per branch
//     and a flower of stigma, filaments and petals at every sub-branch tip), no grass;
//   - every flower preset, by its number (BM_FlowerPreset/N: preset N as its button sets it).
// Beside each rate, "x_write_limit": the build's time over a plain loop writing a mesh of the same size
// (write_limit.h).
//
//   build/vx_bench --benchmark_filter=Flower
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "flat_grid.h"
#include "flower_every_part.h"
#include "grass_field.h"
#include "flower/flower_params.h"
#include "flower/flower_preset_buttons.h"
#include "flower/grass.h"
#include "flower/presets/flower_preset.h"
#include "host/document.h"
#include "host/evaluation.h"
#include "host/plugin_objects.h"
#include "host/registry.h"
#include "install.h"
#include "shapeworks_client.h"
#include "shared/bitmap_buttons.h"
#include "write_limit.h"

namespace {

void StartFlowerHost() {
  host::ResetRegistry();
  shapeworks::testing::ForgetShapeworksTable();
  shapeworks::InstallShapeworks();
  host::RegisterObjectPlugin(verdanix::ID_FLOWER_OBJECT, "Bloomweave", host::HOST_OBJECT_GENERATOR,
                             &verdanix::Grass::Alloc, "ograss", nullptr, 0);
}

std::int64_t Triangles(const host::BaseObject& object) {
  if (object.GetType() != host::HOST_POLYGON_OBJECT) return 0;
  return 2 * static_cast<std::int64_t>(static_cast<const host::PolygonObject&>(object).GetPolygonCount());
}

void Run(benchmark::State& state, host::BaseDocument& document, host::BaseObject& flower) {
  auto* instance = host::GetNodeDataAs<verdanix::Grass>(flower);
  const host::HierarchyContext context(&document, 1);
  std::int64_t triangles = 0;
  std::int64_t points = 0, quads = 0;
  bench::WriteLimitRatio ratio;
  for (auto _ : state) {
    ratio.Start();
    const std::unique_ptr<host::BaseObject> result = instance->BuildGeometry(flower, context);
    ratio.Stop();
    if (Triangles(*result) == 0) {
      // A build refused (by the output budget) or empty measures nothing: it must not pass for a rate.
      state.SkipWithError("the flower built no triangles");
      break;
    }
    triangles += Triangles(*result);
    if (result->GetType() == host::HOST_POLYGON_OBJECT) {
      points = static_cast<const host::PolygonObject&>(*result).GetPointCount();
      quads = static_cast<const host::PolygonObject&>(*result).GetPolygonCount();
    }
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
  ratio.Report(state, bench::MeshWriteLimit(points, quads));
}

void BM_FlowerGrassField(benchmark::State& state) {
  using namespace verdanix;
  StartFlowerHost();
  host::BaseDocument document;
  host::BaseObject* ground = document.InsertObject(testing_support::FlatGrid(100, 10000.0));
  host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  testing::SowGrassField(*flower, *ground, 10000);
  Run(state, document, *flower);
}
BENCHMARK(BM_FlowerGrassField)->Unit(benchmark::kMillisecond);

void BM_FlowerBed(benchmark::State& state) {
  using namespace verdanix;
  StartFlowerHost();
  host::BaseDocument document;
  host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  host::BaseContainer& data = flower->Data();
  testing::TurnEveryFlowerPartOn(data);
  data.SetBool(FLOWER_GRASS1_ENABLED, false);
  data.SetInt32(FLOWER_STEM_PLANT_COUNT, static_cast<std::int32_t>(state.range(0)));
  data.SetFloat(FLOWER_STEM_DISC_RADIUS, 5.0);
  data.SetInt32(FLOWER_SUBBRANCH_COUNT, 2);
  data.SetInt32(FLOWER_SUBBRANCH_PER_NODE, 1);
  Run(state, document, *flower);
}
BENCHMARK(BM_FlowerBed)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

void BM_FlowerPreset(benchmark::State& state) {
  using namespace verdanix;
  StartFlowerHost();
  host::BaseDocument document;
  host::BaseObject* flower = document.InsertObject(host::AllocObject(ID_FLOWER_OBJECT));
  const FlowerPresetButton& preset = FlowerPresetButtons()[static_cast<std::size_t>(state.range(0) - 1)];
  ApplyFlowerPreset(*preset.values, *flower);
  state.SetLabel(PresetLabel(preset.name));
  Run(state, document, *flower);
}
BENCHMARK(BM_FlowerPreset)
    ->DenseRange(1, static_cast<int>(verdanix::FlowerPresetButtons().size()))
    ->Unit(benchmark::kMillisecond);

}  // namespace
