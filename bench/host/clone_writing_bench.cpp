// The writing of a scatter's 100,000 clones by the program (collecting their meshes, making their names
// unique, formatting them and writing the file) beside a plain std::to_chars writer of the same bytes,
// timed in pairs that alternate which side goes first, in one run: a loaded machine moves both sides of a
// pair. "ratio" is the median of the pairs' ratios (the program over the plain writer), "ratio_low" and
// "ratio_high" the lowest and highest; "program_s" and "plain_s" the sides' medians.
//
//   taskset -c 8-11 build/vx_bench_host --benchmark_filter=CloneWriting
#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "file_sink.h"
#include "host/evaluation.h"
#include "mesh_export.h"
#include "obj_stream.h"
#include "scene_loader.h"

namespace {

namespace fs = std::filesystem;
using vxbench::Modules;
using vxbench::ScratchFolder;

constexpr int kPairs = 15;

// 100,000 clones of a 10 x 10 grid of one quad scattered over a 100 x 100 grid.
constexpr char kScatterScene[] = R"({"document": {"fps": 30, "frame": 0}, "objects": [
    {"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [100000, 100000], "segments": [100, 100]}}},
    {"type": "Scatterlace", "name": "Clones", "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground",
      "SCATTER_COUNT": 100000, "SCATTER_SEED": 7},
     "children": [{"type": "Polygon", "name": "Tile", "geometry": {"grid": {"size": [10, 10], "segments": [1, 1]}}}]}]})";

char* WriteNumber(char* at, double value) { return std::to_chars(at, at + 32, value, std::chars_format::general, 9).ptr; }
char* WriteNumber(char* at, std::int64_t value) { return std::to_chars(at, at + 32, value).ptr; }
char* WriteText(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }

// What a writer with none of the program's generality does for flat, untextured meshes of one group
// each (the clones): every line formatted with std::to_chars into one buffer, the buffer written at the end.
void WritePlainly(const std::vector<vxhost::ExportedMesh>& meshes, std::int64_t firstPoint, std::vector<char>& buffer,
                  const fs::path& path) {
  std::size_t bytes = 0;
  for (const vxhost::ExportedMesh& mesh : meshes) {
    bytes += 64 + 3 * mesh.name.size() + mesh.material.size() + 80 * static_cast<std::size_t>(mesh.PointCount()) +
             60 * static_cast<std::size_t>(mesh.PolygonCount());
  }
  buffer.resize(bytes);
  char* at = buffer.data();
  for (const vxhost::ExportedMesh& mesh : meshes) {
    at = WriteText(at, "o ");
    at = WriteText(at, mesh.name);
    at = WriteText(at, "\ns off\n");
    const host::Vector* points = mesh.geometry->GetPointR();
    for (std::int64_t i = 0; i < mesh.PointCount(); ++i) {
      const host::Vector p = mesh.world * points[i];
      at = WriteText(at, "v ");
      at = WriteNumber(at, p.x);
      *at++ = ' ';
      at = WriteNumber(at, p.y);
      *at++ = ' ';
      at = WriteNumber(at, p.z);
      *at++ = '\n';
    }
    at = WriteText(at, "g ");
    at = WriteText(at, mesh.name);
    at = WriteText(at, "\nusemtl ");
    at = WriteText(at, mesh.material);
    *at++ = '\n';
    const host::Polygon* polygons = mesh.geometry->GetPolygonR();
    for (std::int64_t i = 0; i < mesh.PolygonCount(); ++i) {
      const host::Polygon& q = polygons[i];
      at = WriteText(at, "f");
      for (const std::int32_t corner : {q.a, q.b, q.c, q.d}) {
        *at++ = ' ';
        at = WriteNumber(at, firstPoint + corner);
      }
      *at++ = '\n';
    }
    firstPoint += mesh.PointCount();
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(buffer.data(), 1, static_cast<std::size_t>(at - buffer.data()), file);
  std::fclose(file);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double SecondsOf(const std::function<bool()>& run) {
  const auto start = std::chrono::steady_clock::now();
  if (!run()) return -1.0;
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  return seconds.count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void CloneWriting(benchmark::State& state, unsigned jobs) {
  Modules();
  ScratchFolder scratch;
  vxhost::Scene scene;
  if (vxhost::LoadSceneText(kScatterScene, "scatter.json", scratch.path.string(), scene).Failed() ||
      !host::EvaluateDocument(*scene.document)) {
    state.SkipWithError("the scatter could not be built");
    return;
  }
  const host::BaseObject& ground = *scene.document->Objects().front();
  const host::BaseObject& clones = **std::next(scene.document->Objects().begin());
  const fs::path programPath = scratch.path / "program.obj";
  const fs::path plainPath = scratch.path / "plain.obj";
  // The ground is written first and not timed: the clones' part of the file is what both sides write.
  const auto writeByProgram = [&] {
    vxhost::FileSink sink;
    vxhost::UniqueObjectNames names;
    if (sink.Open(programPath.string(), "program.obj").Failed()) return -1.0;
    vxhost::ObjStream stream(sink, programPath.string(), "scene.mtl", 1.0, jobs, false);
    if (stream.Write(vxhost::CollectMeshes(*scene.document, ground, names)).Failed()) return -1.0;
    return SecondsOf([&] {
      return !stream.Write(vxhost::CollectMeshes(*scene.document, clones, names)).Failed() && !sink.Close().Failed();
    });
  };
  vxhost::UniqueObjectNames names;
  const std::int64_t firstPoint = 1 + vxhost::CollectMeshes(*scene.document, ground, names).front().PointCount();
  const std::vector<vxhost::ExportedMesh> cloneMeshes = vxhost::CollectMeshes(*scene.document, clones, names);
  std::vector<char> buffer;
  const auto writePlainly = [&] {
    return SecondsOf([&] {
      WritePlainly(cloneMeshes, firstPoint, buffer, plainPath);
      return true;
    });
  };
  for (auto _ : state) {
    std::vector<double> programSeconds;
    std::vector<double> plainSeconds;
    std::vector<double> ratios;
    for (int pair = 0; pair < kPairs; ++pair) {
      const bool programFirst = pair % 2 == 0;
      const double first = programFirst ? writeByProgram() : writePlainly();
      const double second = programFirst ? writePlainly() : writeByProgram();
      const double program = programFirst ? first : second;
      const double plain = programFirst ? second : first;
      if (program < 0) {
        state.SkipWithError("the program's writer failed");
        return;
      }
      programSeconds.push_back(program);
      plainSeconds.push_back(plain);
      ratios.push_back(program / plain);
    }
    const std::string program = ReadFile(programPath);
    const std::string plain = ReadFile(plainPath);
    if (!program.ends_with(plain) || program.find("\no Clones/") + 1 != program.size() - plain.size()) {
      state.SkipWithError("the plain writer wrote other bytes than the program");
      return;
    }
    state.SetIterationTime(Median(programSeconds));
    state.counters["program_s"] = Median(programSeconds);
    state.counters["plain_s"] = Median(plainSeconds);
    state.counters["ratio"] = Median(ratios);
    state.counters["ratio_low"] = *std::min_element(ratios.begin(), ratios.end());
    state.counters["ratio_high"] = *std::max_element(ratios.begin(), ratios.end());
    state.counters["clone_MB"] = static_cast<double>(plain.size()) / 1e6;
  }
}

// Names a scene may hold that no scatter makes: 100,000 numbers of one stem taken every other number
// from the top down, so that each starts a set of numbers of its own before all the others; then a
// repeat of the stem, numbered past them.
void BM_UniqueNames100kEveryOtherNumberDownwards(benchmark::State& state) {
  std::vector<std::string> given;
  for (int i = 100000; i >= 1; --i) given.push_back("Rock_" + std::to_string(2 * i));
  for (auto _ : state) {
    vxhost::UniqueObjectNames names;
    for (const std::string& name : given) benchmark::DoNotOptimize(names.Take(name).data());
    if (names.Take("Rock") != "Rock") state.SkipWithError("the stem was taken");
    if (names.Take("Rock") != "Rock_3") state.SkipWithError("the repeat took a number held");
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(given.size()));
}
BENCHMARK(BM_UniqueNames100kEveryOtherNumberDownwards)->Unit(benchmark::kMillisecond);

void OneRun(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

void BM_CloneWriting100kJobs1VsPlainWriter(benchmark::State& state) { CloneWriting(state, 1); }
BENCHMARK(BM_CloneWriting100kJobs1VsPlainWriter)->Apply(OneRun);

void BM_CloneWriting100kJobs4VsPlainWriter(benchmark::State& state) { CloneWriting(state, 4); }
BENCHMARK(BM_CloneWriting100kJobs4VsPlainWriter)->Apply(OneRun);

}  // namespace
