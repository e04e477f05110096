// The noise object of one build and the way every phase samples it: three-dimensional, not absolute, no
// sample radius or detail attenuation. Without the host's noise library the object is absent and every
// value is 0.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "host/math.h"
#include "host/noise.h"

namespace verdanix {

class TreeNoise {
 public:
  TreeNoise() = default;
  explicit TreeNoise(std::unique_ptr<host::Noise> noise) : noise_(std::move(noise)) {}

  double Sample(std::int32_t type, const host::Vector& position, double time, double octaves,
                std::int32_t repeat = 0) const {
    if (!noise_) return 0.0;
    return noise_->Sample(type, false, position, time, octaves, false, 0.0, 0.0, repeat);
  }
  // Sample of every position into `r_values`, the same values computed several at a time.
  void SampleMany(std::int32_t type, std::span<const host::Vector> positions, double time, double octaves,
                  std::span<double> r_values, std::int32_t repeat = 0) const {
    if (!noise_) {
      std::fill(r_values.begin(), r_values.end(), 0.0);
      return;
    }
    noise_->SampleMany(type, false, positions, time, octaves, false, repeat, r_values);
  }
  // SampleMany of the points on the line along `axis` (0, 1, 2: x, y, z) through `through`, at the
  // coordinates `along` on that axis.
  void SampleAlongLine(std::int32_t type, const host::Vector& through, int axis, std::span<const double> along,
                       double time, double octaves, std::span<double> r_values, std::int32_t repeat = 0) const {
    if (!noise_) {
      std::fill(r_values.begin(), r_values.end(), 0.0);
      return;
    }
    noise_->SampleAlongLine(type, false, through, axis, along, time, octaves, false, repeat, r_values);
  }
  bool Present() const { return noise_ != nullptr; }

 private:
  std::unique_ptr<host::Noise> noise_;
};

}  // namespace verdanix
