// Whole tree builds of every preset, the way the output pass calls the builder:
// - TreePreset/<n>_<species>: one row per preset (the default tree and the 71 species), triangles per
//   millisecond ("tris_per_ms"), the triangles of one build ("tris") and the leaves' share of them;
// - AllPresets: the 72 presets built one after another, in seconds;
// - PeakMemory/Cypress_Oak: the largest preset built in a child process of its own, whose peak resident
//   memory during the build is reported ("peak_MiB", the whole process) beside the resident memory just
//   before the build ("before_MiB").
//
//   build-release/vx_bench --benchmark_filter='TreePreset|AllPresets|PeakMemory'
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "host/allocator.h"
#include "shared/bitmap_buttons.h"
#include "tree/tree_preset_table.h"
#include "tree_bench_host.h"

namespace {

struct BenchPreset {
  std::string species;
  std::function<void(verdanix::Verdanix*, host::BaseObject&)> apply;
};

std::vector<BenchPreset> AllPresets() {
  std::vector<BenchPreset> presets;
  for (const verdanix::TreePresetRow& row : verdanix::TreePresetRows()) {
    presets.push_back({verdanix::PresetLabel(row.buttonName), [&row](verdanix::Verdanix* v, host::BaseObject& o) {
                         verdanix::ApplyTreePreset(row, v, o);
                       }});
  }
  return presets;
}

std::int64_t LeafTriangles(const host::BaseObject& result) {
  for (const auto& child : result.Children()) {
    if (child->GetName() == "Leaves") return tree_bench::TriangleCount(*child);
  }
  return 0;
}

void BM_TreePreset(benchmark::State& state, const BenchPreset& preset) {
  tree_bench::StartTreeHost();
  tree_bench::BenchTree tree;
  preset.apply(tree.Instance(), tree.Object());
  std::int64_t triangles = 0;
  std::int64_t leafTriangles = 0;
  if (const std::unique_ptr<host::BaseObject> first = tree.Build()) {
    triangles = tree_bench::TriangleCount(*first);
    leafTriangles = LeafTriangles(*first);
  }
  for (auto _ : state) {
    const std::unique_ptr<host::BaseObject> result = tree.Build();
    benchmark::DoNotOptimize(result.get());
  }
  state.counters["tris"] = static_cast<double>(triangles);
  state.counters["leaf_share"] = triangles > 0 ? static_cast<double>(leafTriangles) / triangles : 0.0;
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) * state.iterations() / 1000.0, benchmark::Counter::kIsRate);
}

void BM_AllPresets(benchmark::State& state) {
  tree_bench::StartTreeHost();
  const std::vector<BenchPreset> presets = AllPresets();
  std::vector<std::unique_ptr<tree_bench::BenchTree>> trees;
  for (const BenchPreset& preset : presets) {
    trees.push_back(std::make_unique<tree_bench::BenchTree>());
    preset.apply(trees.back()->Instance(), trees.back()->Object());
  }
  std::int64_t triangles = 0;
  for (auto _ : state) {
    for (const auto& tree : trees) {
      const std::unique_ptr<host::BaseObject> result = tree->Build();
      // Counting the triangles is the benchmark's own bookkeeping; giving the result back stays timed.
      state.PauseTiming();
      if (result) triangles += tree_bench::TriangleCount(*result);
      state.ResumeTiming();
    }
  }
  state.counters["tris_per_ms"] =
      benchmark::Counter(static_cast<double>(triangles) / 1000.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AllPresets)->Unit(benchmark::kSecond)->Iterations(1);

// A line "<key> <kB> kB" of /proc/self/status, in MiB (1,048,576 bytes); 0 when it cannot be read.
double StatusMebibytes(const char* key) {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (status == nullptr) return 0.0;
  char line[256];
  double mebibytes = 0.0;
  const std::size_t keyLength = std::strlen(key);
  while (std::fgets(line, sizeof line, status) != nullptr) {
    if (std::strncmp(line, key, keyLength) == 0) mebibytes = std::atof(line + keyLength) / 1024.0;
  }
  std::fclose(status);
  return mebibytes;
}

// Starts a new peak of the resident memory at what is resident now; false when the system cannot.
bool ResetPeakResident() {
  std::FILE* clear = std::fopen("/proc/self/clear_refs", "w");
  if (clear == nullptr) return false;
  const bool written = std::fputs("5", clear) >= 0;
  return std::fclose(clear) == 0 && written;
}

// The build runs in a child whose memory held for earlier benchmarks is given back first and whose peak
// is then started afresh, so that the peak is the build's own plus what the process holds anyway.
void BM_PeakMemory(benchmark::State& state, const BenchPreset& preset) {
  double figures[2] = {0.0, 0.0};  // resident before the build, peak during it
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      host::ReleaseReserve();
      malloc_trim(0);
      tree_bench::StartTreeHost();
      tree_bench::BenchTree tree;
      preset.apply(tree.Instance(), tree.Object());
      const bool reset = ResetPeakResident();
      double measured[2] = {StatusMebibytes("VmRSS:"), 0.0};
      const bool built = tree.Build() != nullptr;
      measured[1] = StatusMebibytes("VmHWM:");
      const bool written = write(pipeEnds[1], measured, sizeof measured) == static_cast<ssize_t>(sizeof measured);
      _exit(reset && built && written ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool read = child > 0 && ::read(pipeEnds[0], figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
    close(pipeEnds[0]);
    int status = 0;
    if (child <= 0 || waitpid(child, &status, 0) != child || !read || status != 0) {
      state.SkipWithError("the child build failed");
      return;
    }
  }
  state.counters["before_MiB"] = figures[0];
  state.counters["peak_MiB"] = figures[1];
}

const bool kRegistered = [] {
  const std::vector<BenchPreset> presets = AllPresets();
  for (std::size_t i = 0; i < presets.size(); ++i) {
    std::string name = std::to_string(i) + "_" + presets[i].species;
    for (char& c : name) {
      if (c == ' ') c = '_';
    }
    benchmark::RegisterBenchmark(("TreePreset/" + name).c_str(), BM_TreePreset, presets[i])
        ->Unit(benchmark::kMillisecond);
    if (presets[i].species == "Cypress Oak") {
      benchmark::RegisterBenchmark(("PeakMemory/" + name).c_str(), BM_PeakMemory, presets[i])
          ->Unit(benchmark::kSecond)
          ->Iterations(1);
    }
  }
  return true;
}();

}  // namespace
