/*
 * Samples the part noise for many instances and spine heights in one batch, and limits how many
 * instances such a batch should take.
 */
#include "flower/builder/spine_noise_rows.h"

#include <algorithm>

#include "flower/builder/part_pattern.h"

namespace verdanix::flower {

void SpineNoiseRows::Sample(const BuildNoise& noise, std::span<const double> instances, std::span<const double> heights,
                            const Offsets& offsets, double scale) {
  count_ = instances.size();
  const std::size_t total = 2 * heights.size() * count_;
  places_.resize(total);
  values_.resize(total);
  std::size_t at = 0;
  // Each height fills a sideways row, then a forward row, one entry per instance. With 3
  // instances, the forward row of height 1 starts at entry 9.
  for (const double y : heights) {
    for (const double q : instances) places_[at++] = Scaled({q, y + offsets.sideways, 0.0}, scale);
    for (const double q : instances) places_[at++] = Scaled({0.0, y + offsets.forward, q}, scale);
  }
  SamplePartNoise(noise, places_, values_);
}

std::size_t InstancesPerNoiseChunk(std::int32_t spinePoints) {
  constexpr std::size_t kSamplesPerChunk = 1 << 16;
  constexpr std::size_t kMaxInstancesPerChunk = 1024;
  const std::size_t perInstance = 2 * static_cast<std::size_t>(std::max(spinePoints, 1));
  // A spine of 100 points gives 65536 / 200 = 327 instances; 20 points would give 1638 and are
  // held to 1024.
  return std::clamp<std::size_t>(kSamplesPerChunk / perInstance, 1, kMaxInstancesPerChunk);
}

void SamplePartNoise(const BuildNoise& noise, std::span<const host::Vector> positions, std::span<double> r_values) {
  noise.SampleMany(kPartNoiseType, positions, 0.0, kPartNoiseOctaves, r_values);
}

}  // namespace verdanix::flower
