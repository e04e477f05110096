// The surface noise of strips that grow along -z (leaves, sepals, petals), sampled for a range of
// instances at once: point j of the strip of noise index i moves in y by the signed sample at
// (v, v + j, v) and in x by half the signed sample at (r, r, r + j), with r = (i + 1) step and v = r + 500,
// both divided by the noise scale, weighted by (j / S)^2 x 100 x detail x amount.
//
// The samples depend on the noise index alone, so parts whose index repeats from flower to flower (the
// sepals and petals of the stem flowers) keep the range they sampled and sample it once for all flowers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct StripNoiseSettings {
  double step = 0.0;
  double scale = 0.0;
  double amount = 0.0;
  double detail = 0.0;
};

class StripNoise {
 public:
  StripNoise(const BuildNoise& noise, const StripNoiseSettings& settings, std::int32_t spinePoints);

  // Makes the samples of the `count` instances of noise index `first` on ready, unless they already are.
  void SampleRange(std::int64_t first, std::int64_t count);
  // Moves strip P (of the spine points given at construction) by the noise of noise index `index`, which
  // the last SampleRange covered.
  void Apply(std::span<host::Vector> r_strip, std::int64_t index) const;

 private:
  // Without an amount every displacement is 0: the samples are not taken.
  bool Off() const { return settings_.amount * settings_.detail == 0.0; }

  const BuildNoise& noise_;
  StripNoiseSettings settings_;
  std::int32_t S_;
  std::int64_t first_ = 0;
  std::int64_t count_ = -1;  // none sampled yet
  std::vector<host::Vector> places_;
  std::vector<double> values_;
};

}  // namespace verdanix::flower
