// Scenes of many objects through the host program, each case timed beside its reference in the same run,
// so that a loaded machine moves both: a case at --jobs 4 beside itself at --jobs 1, 400,000 nulls beside
// 50,000 (the writing of 100,000 clones beside a plain writer is clone_writing_bench.cpp's). Each
// side is run a few times, alternating, and its fastest run counts; "ratio" is the case over its reference
// (below 1: the case is faster). Pin the cores to compare with the figures in docs:
//
//   taskset -c 0-3 build/vx_bench_host --benchmark_filter=ManyObjects
//
// The cases of the program as a user runs it ("Default", no option) pin both sides to the first N of the
// cores the benchmark may use ("cores:N"), so that one run on eight quiet cores measures four and eight:
//
//   taskset -c 8-15 build/vx_bench_host --benchmark_filter='ManyObjectsTrees.*Default' --benchmark_repetitions=3
//
// Every program case also reports the peak resident memory of each side's runs, the highest of them, in
// MB of 1,000,000 bytes ("case_peak_MB", "reference_peak_MB").
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

namespace fs = std::filesystem;
using vxbench::Modules;
using vxbench::ScratchFolder;

constexpr int kRunsPerSide = 3;

std::string Document(const std::string& objects) {
  return R"({"document": {"fps": 30, "frame": 0}, "objects": [)" + objects + "]}";
}

// 100,000 clones of a 10 x 10 grid of one quad scattered over a 100 x 100 grid.
std::string ScatterScene() {
  return Document(R"({"type": "Polygon", "name": "Ground", "geometry": {"grid": {"size": [100000, 100000],
      "segments": [100, 100]}}},
    {"type": "Scatterlace", "name": "Clones", "parameters": {"SCATTER_DISTRIBUTION_OBJECT": "Ground",
      "SCATTER_COUNT": 100000, "SCATTER_SEED": 7},
     "children": [{"type": "Polygon", "name": "Tile", "geometry": {"grid": {"size": [10, 10],
       "segments": [1, 1]}}}]})");
}

std::string NullScene(int count) {
  std::string objects;
  for (int i = 0; i < count; ++i) {
    objects += std::string(i > 0 ? ",\n" : "") + R"({"type": "Null", "name": "Null )" + std::to_string(i + 1) +
               R"(", "position": [)" + std::to_string(i % 1000) + ", 0, " + std::to_string(i / 1000) + "]}";
  }
  return Document(objects);
}

// The default tree on a grid, each with its own seed.
std::string TreeScene(int count) { return Document(vxbench::TreeGridObjects(count)); }

// The first `count` of the cores this benchmark may run on, for a child to be pinned to; none when it may
// run on fewer.
std::optional<cpu_set_t> FirstCores(int count) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0) return std::nullopt;
  cpu_set_t first;
  CPU_ZERO(&first);
  int taken = 0;
  for (int cpu = 0; cpu < CPU_SETSIZE && taken < count; ++cpu) {
    if (CPU_ISSET(cpu, &allowed)) {
      CPU_SET(cpu, &first);
      ++taken;
    }
  }
  if (taken < count) return std::nullopt;
  return first;
}

// The peak resident memory of the runs of one side, in MB.
struct Peak {
  double mb = 0;
};

// One run of the host program on `scene` (in `folder`) with `options`, in seconds; negative when it failed.
// With `cores` the program runs on those alone. Its peak resident memory raises `peak`.
// The run before's output is removed and everything written out first, outside the time: freeing a large
// file (on a disk mounted with `discard`, 0.3 to 0.4 s for the 950 MB of 64 trees) and writing back the
// pages of the run before are the file system's, not this run's, and no thread count shortens them.
double RunProgram(const fs::path& folder, const std::vector<std::string>& options,
                  const std::optional<cpu_set_t>& cores = std::nullopt, Peak* peak = nullptr) {
  fs::remove(folder / "scene.obj");
  fs::remove(folder / "scene.mtl");
  ::sync();
  std::vector<std::string> words = {VX_HOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "scene.json", "--out", "scene.obj"};
  words.insert(words.end(), options.begin(), options.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    if (::chdir(folder.c_str()) != 0) ::_exit(127);
    if (cores && ::sched_setaffinity(0, sizeof *cores, &*cores) != 0) ::_exit(127);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execv(VX_HOST_PROGRAM, argv.data());
    ::_exit(127);
  }
  int status = 0;
  struct rusage usage {};
  ::wait4(child, &status, 0, &usage);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  if (peak != nullptr) peak->mb = std::max(peak->mb, static_cast<double>(usage.ru_maxrss) * 1024.0 / 1e6);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds.count() : -1.0;
}

// The fastest of kRunsPerSide runs of the case and of its reference, taken in turn; false when one failed.
bool TimeBesideReference(const std::function<double()>& runCase, const std::function<double()>& runReference,
                         double& caseSeconds, double& referenceSeconds) {
  caseSeconds = referenceSeconds = 1e300;
  for (int run = 0; run < kRunsPerSide; ++run) {
    const double reference = runReference();
    const double measured = runCase();
    if (reference < 0 || measured < 0) return false;
    referenceSeconds = std::min(referenceSeconds, reference);
    caseSeconds = std::min(caseSeconds, measured);
  }
  return true;
}

void Report(benchmark::State& state, double caseSeconds, double referenceSeconds) {
  state.SetIterationTime(caseSeconds);
  state.counters["case_s"] = caseSeconds;
  state.counters["reference_s"] = referenceSeconds;
  state.counters["ratio"] = caseSeconds / referenceSeconds;
}

void ReportPeaks(benchmark::State& state, const Peak& casePeak, const Peak& referencePeak) {
  state.counters["case_peak_MB"] = casePeak.mb;
  state.counters["reference_peak_MB"] = referencePeak.mb;
}

// The program on one scene with `options`, beside the same scene with `referenceOptions`; with `cores`,
// both sides on the first that many of the benchmark's cores.
void ProgramBesideOptions(benchmark::State& state, const std::string& scene, const std::vector<std::string>& options,
                          const std::vector<std::string>& referenceOptions, int cores = 0) {
  const std::optional<cpu_set_t> pinned = cores > 0 ? FirstCores(cores) : std::nullopt;
  if (cores > 0 && !pinned) {
    state.SkipWithError("the benchmark may run on fewer cores than the case takes");
    return;
  }
  ScratchFolder scratch;
  std::ofstream(scratch.path / "scene.json") << scene;
  for (auto _ : state) {
    double caseSeconds = 0;
    double referenceSeconds = 0;
    Peak casePeak;
    Peak referencePeak;
    if (!TimeBesideReference([&] { return RunProgram(scratch.path, options, pinned, &casePeak); },
                             [&] { return RunProgram(scratch.path, referenceOptions, pinned, &referencePeak); },
                             caseSeconds, referenceSeconds)) {
      state.SkipWithError("the host program failed");
      return;
    }
    Report(state, caseSeconds, referenceSeconds);
    ReportPeaks(state, casePeak, referencePeak);
  }
}

// The program on `scene` beside it on `referenceScene`, both with `options`.
void ProgramBesideScene(benchmark::State& state, const std::string& scene, const std::string& referenceScene,
                        const std::vector<std::string>& options) {
  ScratchFolder scratch;
  ScratchFolder reference;
  std::ofstream(scratch.path / "scene.json") << scene;
  std::ofstream(reference.path / "scene.json") << referenceScene;
  for (auto _ : state) {
    double caseSeconds = 0;
    double referenceSeconds = 0;
    if (!TimeBesideReference([&] { return RunProgram(scratch.path, options); },
                             [&] { return RunProgram(reference.path, options); }, caseSeconds, referenceSeconds)) {
      state.SkipWithError("the host program failed");
      return;
    }
    Report(state, caseSeconds, referenceSeconds);
  }
}

const std::vector<std::string> kOneJob = {"--jobs", "1"};
const std::vector<std::string> kFourJobs = {"--jobs", "4"};

void OneRun(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
}

void BM_ManyObjectsScatter100kJobs4VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, ScatterScene(), kFourJobs, kOneJob);
}
BENCHMARK(BM_ManyObjectsScatter100kJobs4VsJobs1)->Apply(OneRun);

void BM_ManyObjectsNulls100kJobs4VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, NullScene(100000), kFourJobs, kOneJob);
}
BENCHMARK(BM_ManyObjectsNulls100kJobs4VsJobs1)->Apply(OneRun);

void BM_ManyObjectsNulls400kJobs4VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, NullScene(400000), kFourJobs, kOneJob);
}
BENCHMARK(BM_ManyObjectsNulls400kJobs4VsJobs1)->Apply(OneRun);

// Linear in objects is a ratio of 8.
void BM_ManyObjectsNulls400kVs50kJobs1(benchmark::State& state) {
  ProgramBesideScene(state, NullScene(400000), NullScene(50000), kOneJob);
}
BENCHMARK(BM_ManyObjectsNulls400kVs50kJobs1)->Apply(OneRun);

void BM_ManyObjectsNulls100kVs50kJobs1(benchmark::State& state) {
  ProgramBesideScene(state, NullScene(100000), NullScene(50000), kOneJob);
}
BENCHMARK(BM_ManyObjectsNulls100kVs50kJobs1)->Apply(OneRun);

void BM_ManyObjectsTrees64Jobs4VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, TreeScene(64), kFourJobs, kOneJob);
}
BENCHMARK(BM_ManyObjectsTrees64Jobs4VsJobs1)->Apply(OneRun);

void BM_ManyObjectsTrees64Jobs4BuildAhead2000VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, TreeScene(64), {"--jobs", "4", "--build-ahead", "2000"}, kOneJob);
}
BENCHMARK(BM_ManyObjectsTrees64Jobs4BuildAhead2000VsJobs1)->Apply(OneRun);

// The program as a user runs it, no option given, on the first "cores" of the benchmark's cores: its
// threads are the cores it may use and objects build ahead in the default budget.
const std::vector<std::string> kDefaultOptions = {};

int CoresOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void OneRunOnCores(benchmark::internal::Benchmark* benchmark) { OneRun(benchmark->ArgName("cores")); }

void BM_ManyObjectsTrees64DefaultVsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, TreeScene(64), kDefaultOptions, kOneJob, CoresOf(state));
}
BENCHMARK(BM_ManyObjectsTrees64DefaultVsJobs1)->Arg(4)->Arg(8)->Apply(OneRunOnCores);

void BM_ManyObjectsTrees256DefaultVsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, TreeScene(256), kDefaultOptions, kOneJob, CoresOf(state));
}
BENCHMARK(BM_ManyObjectsTrees256DefaultVsJobs1)->Arg(4)->Apply(OneRunOnCores);

// One object at a time on every core: what the default was before it built ahead.
void BM_ManyObjectsTrees64BuildAhead0VsJobs1(benchmark::State& state) {
  ProgramBesideOptions(state, TreeScene(64), {"--build-ahead", "0"}, kOneJob);
}
BENCHMARK(BM_ManyObjectsTrees64BuildAhead0VsJobs1)->Apply(OneRun);

}  // namespace
