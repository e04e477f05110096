// Many samples in one call: runs of points along one axis are gathered by line and read the line tables
// (noise_lines.h); every other point is sampled eight or four at a time, as the processor allows.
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

bool Finite(const Vector& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// The axis along which q lies from p when they share the other two coordinates bit for bit (x for the
// same point), -1 when they do not.
int LineAxis(const Vector& p, const Vector& q) {
  const bool x = SameBits(p.x, q.x), y = SameBits(p.y, q.y), z = SameBits(p.z, q.z);
  if (y && z) return 0;
  if (x && z) return 1;
  if (x && y) return 2;
  return -1;
}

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
  std::size_t i = 0;
  while (i < count) {
    const Vector p = at(i);
    if (!Finite(p)) {
      r_values[i] = 0.5;
      ++i;
      continue;
    }
    // A point and those after it on one line through it form a run. Their shared coordinates are p's and
    // finite; the line sampler gives the centre to a point whose own coordinate is not.
    const int axis = i + 1 < count ? LineAxis(p, at(i + 1)) : -1;
    if (axis < 0) {
      batch.AddScattered(i);
      ++i;
      continue;
    }
    std::size_t end = i + 2;
    while (end < count && SameLine(p, at(end), axis)) ++end;
    batch.AddLine(axis, i, end);
    i = end;
  }
  batch.SampleAll();
}

}  // namespace host
