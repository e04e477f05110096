#include <algorithm>

#include "scatter/scatter_build.h"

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
  noise->SampleMany(kScatterNoiseType, false, positions, 0.0, octaves, false, 0, r_values);
}

}  // namespace verdanix
