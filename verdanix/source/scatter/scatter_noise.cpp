#include "scatter/scatter_build.h"

namespace verdanix {
namespace {

constexpr std::int32_t kScatterNoiseType = 21;

}  // namespace

double ScatterNoise(const host::Noise* noise, const host::Vector& position, double octaves) {
  if (noise == nullptr || !host::NoiseLibraryAvailable()) return 0.0;
  return noise->Sample(kScatterNoiseType, false, position, 0.0, octaves, false, 0.0, 0.0, 0);
}

}  // namespace verdanix
