// The host program's output: OBJ writing on the default tree in MB/s (one core, and on every core), the
// 91-frame wind scene end to end, and the peak memory of the program on the largest preset.
//
//   build/vx_bench_host
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench_support.h"
#include "host/evaluation.h"
#include "mesh_export.h"
#include "obj_writer.h"
#include "ordered_work.h"
#include "scene_loader.h"
#include "scene_runner.h"

namespace {

namespace fs = std::filesystem;
using vxbench::Modules;
using vxbench::ScratchFolder;

// Times only the formatting of OBJ text: the scene is built and its meshes collected before the
// loop, and the pieces are counted, not written to a file.
void ObjWriting(benchmark::State& state, unsigned jobs) {
  Modules();
  vxhost::Scene scene;
  if (vxhost::MakeDefaultScene(scene).Failed() || !host::EvaluateDocument(*scene.document)) {
    state.SkipWithError("the default tree could not be built");
    return;
  }
  vxhost::UniqueObjectNames names;
  const std::vector<vxhost::ExportedMesh> meshes = vxhost::CollectMeshes(*scene.document, names);
  const vxhost::ObjText text(meshes, "default.mtl");
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // The first callback formats piece i for up to `jobs` workers, the second consumes the
    // finished piece. The second adds to a plain integer without a lock, so it relies on its calls
    // never overlapping.
    const vxhost::AppError error = vxhost::RunInOrder(
        text.PieceCount(), jobs, [&text](std::size_t i, vxhost::TextChunk& out) { return text.FormatPiece(i, out); },
        [&bytes](std::size_t, const vxhost::TextChunk& piece) {
          bytes += static_cast<std::int64_t>(piece.Size());
          // Keeps the compiler from dropping formatting whose text nobody reads.
          benchmark::DoNotOptimize(piece.View().data());
          return vxhost::AppError{};
        });
    if (error.Failed()) state.SkipWithError(error.message.c_str());
  }
  state.SetBytesProcessed(bytes);
}

void BM_ObjWritingDefaultTreeOneCore(benchmark::State& state) { ObjWriting(state, 1); }
// Wall time, because the main thread's CPU time would leave out work done on other threads.
BENCHMARK(BM_ObjWritingDefaultTreeOneCore)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ObjWritingDefaultTreeAllCores(benchmark::State& state) {
  // hardware_concurrency may return 0 when the count is unknown; max then gives one job.
  ObjWriting(state, std::max(1u, std::thread::hardware_concurrency()));
}
BENCHMARK(BM_ObjWritingDefaultTreeAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// The default tree with animated wind, baked and written for frames 0 to 90 (one OBJ per frame).
void BM_WindScene91FramesEndToEnd(benchmark::State& state) {
  Modules();
  // Both ends of "frames" are written, so [0, 90] makes 91 files.
  const std::string sceneText = R"({
    "document": {"fps": 30, "first_frame": 0, "last_frame": 90, "frame": 0},
    "objects": [{"type": "Verdanix", "name": "Windy Tree", "parameters": {"TREE_WIND_ANIMATE": true}}],
    "actions": [{"press": "TREE_BAKE_WIND", "object": "Windy Tree"}],
    "output": {"frames": [0, 90]}})";
  for (auto _ : state) {
    ScratchFolder scratch;
    vxhost::Scene scene;
    vxhost::WriteReport report;
    // Each step runs only if the one before succeeded, so `error` keeps the first failure. The
    // bake is pressed in RunActions and must come before the frames are written.
    vxhost::AppError error = vxhost::LoadSceneText(sceneText, "wind.json", scratch.path.string(), scene);
    if (!error.Failed()) error = vxhost::RunActions(scene);
    if (!error.Failed()) {
      error = vxhost::WriteFrames(scene, (scratch.path / "wind.obj").string(),
                                  std::max(1u, std::thread::hardware_concurrency()), report);
    }
    if (error.Failed()) state.SkipWithError(error.message.c_str());
  }
}
BENCHMARK(BM_WindScene91FramesEndToEnd)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The host program on the largest preset, as a child process: its peak resident memory in MiB ("peak_MiB").
void BM_CypressOakPeakMemory(benchmark::State& state) {
  for (auto _ : state) {
    ScratchFolder scratch;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // child starts.
    std::ofstream(scratch.path / "oak.json") << R"({"objects": [{"type": "Verdanix", "name": "Tree"}],
      "actions": [{"press": "TREE_PRESET_CYPRESS_OAK", "object": "Tree"}]})";
    const pid_t child = ::fork();
    // The child leaves through _exit, which skips destructors and exit handlers: the scratch
    // folder stays the parent's to remove. Code 127 reaches the status check below as a failure.
    if (child == 0) {
      if (::chdir(scratch.path.c_str()) != 0) ::_exit(127);
      std::freopen("/dev/null", "w", stdout);
      ::execl(VX_HOST_PROGRAM, VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "oak.json", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    // wait4 reports the usage of this one child, where RUSAGE_CHILDREN would give the largest of
    // all children so far.
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the host program failed");
    // Linux gives ru_maxrss in KiB: 2,048,000 becomes 2000 MiB.
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  }
}
BENCHMARK(BM_CypressOakPeakMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace

// Defines main for the whole benchmark program; the other host benchmarks only register their
// cases, and a second main would not link.
BENCHMARK_MAIN();
