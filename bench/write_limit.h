// The write limit of a generator benchmark: how long a plain loop takes to write an output of the same
// size (the points and quads of a mesh, or the matrices of the clones) into arrays that are already warm.
// A build can never be faster than that; its time over the limit says how far from it the build is.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/math.h"
#include "host/objects.h"

namespace bench {

// Seconds of processor time this thread has used: a shared, busy machine slows the wall clock of a run
// far more than its own processor time.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The fewest seconds of a few plain loops that run `write` over warm arrays.
template <typename Write>
double FastestSeconds(Write write) {
  write();  // warms the arrays
  double best = 1e300;
  for (int round = 0; round < 5; ++round) {
    const double start = ThreadSeconds();
    write();
    best = std::min(best, ThreadSeconds() - start);
  }
  return best;
}

// Seconds to write a mesh of `points` points and `quads` quads. The arrays are the host's lists, whose
// blocks come from the host's reserve as a build's do, so that this loop adds nothing to the process's
// peak memory and leaves the reserve as it found it for the next run of builds.
inline double MeshWriteLimit(std::int64_t points, std::int64_t quads) {
  host::PointList p(static_cast<std::size_t>(points));
  host::PolygonList q(static_cast<std::size_t>(quads));
  return FastestSeconds([&] {
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = {double(i), 1.0, 2.0};
    for (std::size_t i = 0; i < q.size(); ++i) {
      const auto a = static_cast<std::int32_t>(i);
      q[i] = {a, a + 1, a + 2, a + 3};
    }
    benchmark::DoNotOptimize(p.data());
    benchmark::DoNotOptimize(q.data());
  });
}

// Seconds to write `clones` clone matrices.
inline double CloneWriteLimit(std::int64_t clones) {
  std::vector<host::Matrix> m(static_cast<std::size_t>(clones));
  return FastestSeconds([&] {
    for (std::size_t i = 0; i < m.size(); ++i) m[i].offset = {double(i), 1.0, 2.0};
    benchmark::DoNotOptimize(m.data());
  });
}

// Times the loop body of a benchmark (in processor time) and reports, beside its own rate, "x_write_limit": its mean
// time per iteration over `limitSeconds`.
class WriteLimitRatio {
 public:
  void Start() { start_ = ThreadSeconds(); }
  void Stop() {
    seconds_ += ThreadSeconds() - start_;
    ++runs_;
  }
  void Report(benchmark::State& state, double limitSeconds) const {
    if (runs_ > 0 && limitSeconds > 0.0) state.counters["x_write_limit"] = seconds_ / runs_ / limitSeconds;
  }

 private:
  double start_ = 0.0;
  double seconds_ = 0.0;
  std::int64_t runs_ = 0;
};

}  // namespace bench
