// Forests through the host program, as a user runs it: N trees in one scene, one frame, one file, the
// program a child process. Reports the program's peak resident memory in MiB ("peak_MiB") and the wall time per
// tree ("s_per_tree"); a scene of independent trees should hold about one tree at a time, so peak_MiB stays
// near a single tree's run and s_per_tree stays flat as N grows.
//
//   build/vx_bench_host --benchmark_filter=Forest
//
// Forest/default/N: the default tree, each with its own seed; Forest/oak/N: the Oak preset; Forest/mixed/N:
// the default tree, Birch, Pine and Oak in turn.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_support.h"

namespace {

using vxbench::ScratchFolder;

enum class Kind { kDefault, kOak, kMixed };

// The preset button each tree of the forest presses, none for the default tree.
const char* PresetOf(Kind kind, int tree) {
  constexpr std::array<const char*, 4> kMixed = {nullptr, "TREE_PRESET_BIRCH", "TREE_PRESET_PINE", "TREE_PRESET_OAK"};
  switch (kind) {
    case Kind::kDefault: return nullptr;
    case Kind::kOak: return "TREE_PRESET_OAK";
    case Kind::kMixed: return kMixed[static_cast<std::size_t>(tree) % kMixed.size()];
  }
  return nullptr;
}

// Trees on a grid, each with its own seed (a preset that sets a seed keeps its own).
std::string ForestScene(Kind kind, int trees) {
  std::string actions;
  for (int i = 0; i < trees; ++i) {
    if (const char* preset = PresetOf(kind, i)) {
      actions += std::string(actions.empty() ? "" : ",\n") + R"({"press": ")" + preset + R"(", "object": "Tree )" +
                 std::to_string(i + 1) + R"("})";
    }
  }
  return R"({"document": {"fps": 30, "frame": 0}, "objects": [)" + vxbench::TreeGridObjects(trees) +
         R"(], "actions": [)" + actions + "]}";
}

// `buildAhead`: the megabytes the program's --build-ahead gives objects building ahead of their turn.
void BM_Forest(benchmark::State& state, Kind kind, const char* buildAhead) {
  const int trees = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ScratchFolder scratch;
    std::ofstream(scratch.path / "forest.json") << ForestScene(kind, trees);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
      if (::chdir(scratch.path.c_str()) != 0) ::_exit(127);
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
      ::execl(VX_HOST_PROGRAM, VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "forest.json", "--out", "forest.obj",
              "--build-ahead", buildAhead, static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the host program failed");
    state.SetIterationTime(seconds.count());
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["s_per_tree"] = seconds.count() / trees;
  }
}
// One run of the program per benchmark, timed by hand: the program is a child process.
void OneRunOfTrees(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("trees")->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1);
}

BENCHMARK_CAPTURE(BM_Forest, default, Kind::kDefault, "0")->RangeMultiplier(2)->Range(1, 64)->Apply(OneRunOfTrees);
BENCHMARK_CAPTURE(BM_Forest, oak, Kind::kOak, "0")->RangeMultiplier(2)->Range(1, 8)->Apply(OneRunOfTrees);
// The same Oaks given room to build side by side (eight Oaks take about 7 GB).
BENCHMARK_CAPTURE(BM_Forest, oak_ahead_8000MB, Kind::kOak, "8000")
    ->RangeMultiplier(2)
    ->Range(1, 8)
    ->Apply(OneRunOfTrees);
BENCHMARK_CAPTURE(BM_Forest, mixed, Kind::kMixed, "0")->Arg(4)->Arg(8)->Apply(OneRunOfTrees);

}  // namespace
