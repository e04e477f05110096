// The noise object of one build and the way every phase samples it: three-dimensional, not absolute, no
// sample radius or detail attenuation. Without the host's noise library the object is absent and every
// value is 0.
#pragma once

#include <cstdint>
#include <memory>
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
  bool Present() const { return noise_ != nullptr; }

 private:
  std::unique_ptr<host::Noise> noise_;
};

}  // namespace verdanix
