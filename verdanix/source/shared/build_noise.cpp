/*
 * Samples noise for many points either through one batched host call or point by point. BuildNoise
 * fixes that choice when it is constructed, while ScalarNoiseOfPoints asks for it on each call.
 * Without a noise object, the BuildNoise methods fill the results with 0 before the choice
 * matters.
 */
#include "shared/build_noise.h"

#include <algorithm>
#include <cstddef>

namespace verdanix {

void BuildNoise::SampleMany(std::int32_t type, std::span<const host::Vector> positions, double time,
                            double octaves, std::span<double> r_values, std::int32_t repeat) const {
  if (!noise_) {
    std::fill(r_values.begin(), r_values.end(), 0.0);
    return;
  }
  if (calls_ == HostCalls::kBatched) {
    noise_->SampleMany(type, false, positions, time, octaves, false, repeat, r_values);
    return;
  }
  // The shorter span sets the count, so surplus results keep their old values, unlike the fill
  // above, which writes the whole span.
  const std::size_t count = std::min(positions.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) r_values[i] = Sample(type, positions[i], time, octaves, repeat);
}

void BuildNoise::SampleAlongLine(std::int32_t type, const host::Vector& through, int axis,
                                 std::span<const double> along, double time, double octaves,
                                 std::span<double> r_values, std::int32_t repeat) const {
  if (!noise_) {
    std::fill(r_values.begin(), r_values.end(), 0.0);
    return;
  }
  if (calls_ == HostCalls::kBatched) {
    noise_->SampleAlongLine(type, false, through, axis, along, time, octaves, false, repeat, r_values);
    return;
  }
  const std::size_t count = std::min(along.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Starts afresh from `through` and replaces one coordinate: through (1, 2, 3) with axis 1 and
    // along 7 samples (1, 7, 3).
    host::Vector point = through;
    if (axis == 0) point.x = along[i];
    if (axis == 1) point.y = along[i];
    if (axis == 2) point.z = along[i];
    // An axis outside 0 to 2 gives 0.5 without sampling.
    r_values[i] = (axis >= 0 && axis <= 2) ? Sample(type, point, time, octaves, repeat) : 0.5;
  }
}

void ScalarNoiseOfPoints(std::span<const host::Vector> positions, double octaves, bool absolute,
                         std::span<double> r_values) {
  if (CurrentHostCalls(HostSeam::kNoise) == HostCalls::kBatched) {
    host::ScalarNoiseMany(positions, octaves, absolute, r_values);
    return;
  }
  const std::size_t count = std::min(positions.size(), r_values.size());
  for (std::size_t i = 0; i < count; ++i) r_values[i] = host::ScalarNoise(positions[i], octaves, absolute);
}

}  // namespace verdanix
