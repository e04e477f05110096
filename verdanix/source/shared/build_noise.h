// The noise seam of the builders: the noise object of one build and the way every phase samples it
// (three-dimensional, not absolute, no sample radius or detail attenuation), and the host's scalar noise.
// Without the host's noise library the object is absent and every value is 0.
//
// The host's noise offers one sample per call. Our stand-in host also offers batched calls
// (`host::Noise::SampleMany`, `SampleAlongLine`, `host::ScalarNoiseMany`, marked as stand-in extensions in
// `host/noise.h`) that give the same bits faster. The builders sample through this seam only: it uses the
// batched calls while the host offers them and otherwise samples point by point, with the same values.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "host/math.h"
#include "host/noise.h"
#include "shared/host_calls.h"

namespace verdanix {

class BuildNoise {
 public:
  BuildNoise() = default;
  // Samples as `CurrentHostCalls(HostSeam::kNoise)` says at the time of construction.
  explicit BuildNoise(std::unique_ptr<host::Noise> noise)
      : noise_(std::move(noise)), calls_(CurrentHostCalls(HostSeam::kNoise)) {}

  double Sample(std::int32_t type, const host::Vector& position, double time, double octaves,
                std::int32_t repeat = 0) const {
    if (!noise_) return 0.0;
    return noise_->Sample(type, false, position, time, octaves, false, 0.0, 0.0, repeat);
  }
  // Sample of every position into `r_values` (as many as both spans hold).
  void SampleMany(std::int32_t type, std::span<const host::Vector> positions, double time, double octaves,
                  std::span<double> r_values, std::int32_t repeat = 0) const;
  // SampleMany of the points on the line along `axis` (0, 1, 2: x, y, z) through `through`, at the
  // coordinates `along` on that axis.
  void SampleAlongLine(std::int32_t type, const host::Vector& through, int axis, std::span<const double> along,
                       double time, double octaves, std::span<double> r_values, std::int32_t repeat = 0) const;
  bool Present() const { return noise_ != nullptr; }

 private:
  std::unique_ptr<host::Noise> noise_;
  HostCalls calls_ = HostCalls::kBatched;
};

// `host::ScalarNoise` of every position into `r_values` (as many as both spans hold), through the batched
// call while `CurrentHostCalls(HostSeam::kNoise)` allows it.
void ScalarNoiseOfPoints(std::span<const host::Vector> positions, double octaves, bool absolute,
                         std::span<double> r_values);

}  // namespace verdanix
