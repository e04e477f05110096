// Many samples in one call: points on lines along one axis are gathered by line, wherever they stand in
// the call, and read the line tables (noise_lines.h); every other point is sampled eight or four at a time,
// as the processor allows.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "host/noise.h"
#include "noise_internal.h"
#include "noise_lines.h"

namespace host {
namespace {

using namespace noise_detail;

// SampleMany takes its samples four at a time or along lines from this many on.
constexpr std::size_t MIN_SAMPLES_MANY_AT_A_TIME = 16;

std::atomic<int> gMaxLanes{NOISE_MAX_LANES};

}  // namespace

void SetNoiseLanesAtMost(int lanes) { gMaxLanes.store(lanes, std::memory_order_relaxed); }

bool Noise::FourAtATime() {
  static const bool supported = __builtin_cpu_supports("avx2");
  return supported && gMaxLanes.load(std::memory_order_relaxed) >= 4;
}

bool Noise::EightAtATime() {
  static const bool supported = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl");
  return supported && gMaxLanes.load(std::memory_order_relaxed) >= 8;
}

void Noise::SampleMany(std::int32_t type, bool twoDimensional, std::span<const Vector> positions, double time,
                       double octaves, bool absolute, std::int32_t repeat, std::span<double> r_values) const {
  const std::size_t count = std::min(positions.size(), r_values.size());
  Octaves setup;
  if (!NoiseLibraryAvailable() || !PrepareOctaves(type, time, octaves, repeat, setup)) {
    std::fill(r_values.begin(), r_values.begin() + static_cast<std::ptrdiff_t>(count),
              NoiseLibraryAvailable() ? 0.5 : 0.0);
    return;
  }
  const auto at = [&](std::size_t i) {
    Vector p = positions[i];
    if (twoDimensional) p.z = 0.0;
    return p;
  };
  // Too few samples do not repay looking tables up; they are sampled one at a time.
  if (count < MIN_SAMPLES_MANY_AT_A_TIME) {
    for (std::size_t i = 0; i < count; ++i) {
      const Vector p = at(i);
      r_values[i] = Finite(p) ? SampleOctaves(setup, p.x, p.y, p.z, absolute) : 0.5;
    }
    return;
  }
  Batch batch(*this, setup, twoDimensional, absolute, positions.first(count), r_values.first(count));
  batch.AddAll();
  batch.SampleAll();
}

}  // namespace host
