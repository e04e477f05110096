/*
 * Samples the scatter's noise at one point or at many, with the same noise type and settings
 * either way. Both functions give 0 when there is no noise object or no noise library, so callers
 * need no test of their own.
 */
#include <algorithm>
#include <cstddef>

#include "scatter/scatter_build.h"
#include "shared/build_noise.h"

namespace verdanix {
namespace {

constexpr std::int32_t kScatterNoiseType = 21;

}  // namespace

double ScatterNoise(const host::Noise* noise, const host::Vector& position, double octaves) {
  if (noise == nullptr || !host::NoiseLibraryAvailable()) return 0.0;
  return noise->Sample(kScatterNoiseType, false, position, 0.0, octaves, false, 0.0, 0.0, 0);
}

void ScatterNoiseMany(const host::Noise* noise, std::span<const host::Vector> positions, double octaves,
                      std::span<double> r_values) {
  if (noise == nullptr || !host::NoiseLibraryAvailable()) {
    std::fill(r_values.begin(), r_values.end(), 0.0);
    return;
  }
  // The batched call is the stand-in's; a host without it is sampled one point per call (build_noise.h).
  if (CurrentHostCalls(HostSeam::kNoise) == HostCalls::kBatched) {
    noise->SampleMany(kScatterNoiseType, false, positions, 0.0, octaves, false, 0, r_values);
    return;
  }
  // The shorter span sets the number of samples, so nothing is read or written past either end.
  const std::size_t count = std::min(positions.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) r_values[i] = ScatterNoise(noise, positions[i], octaves);
}

}  // namespace verdanix
