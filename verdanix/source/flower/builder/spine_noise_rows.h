// The displacement noise of many spines at once. Each spine point j of instance c samples two noises, a
// sideways one at (q_c, y_j + a, 0) and a forward one at (0, y_j + b, q_c), both divided by the noise
// scale: q is the instance's noise coordinate, y the row's height. Gathered over instances, the samples of
// one row lie on two lines (along x and along z), which the host's batched noise reads from tables of the
// lattice along the line instead of hashing every corner of every sample.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "flower/builder/part_pattern.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

class SpineNoiseRows {
 public:
  struct Offsets {
    double sideways = 0.0;  // a
    double forward = 0.0;   // b
  };

  // Samples both noises of every row of `heights` for every instance of `instances` (noise type and
  // octaves of the part noise). The arrays are kept from call to call.
  void Sample(const BuildNoise& noise, std::span<const double> instances, std::span<const double> heights,
              const Offsets& offsets, double scale);

  double Sideways(std::size_t row, std::size_t instance) const { return values_[(2 * row) * count_ + instance]; }
  double Forward(std::size_t row, std::size_t instance) const { return values_[(2 * row + 1) * count_ + instance]; }

  // Moves points 1 to spinePoints - 1 of instance `instance`'s spine (row j - 1 holds point j) by its two
  // noises, centred on 0.5: the sideways one along x, the forward one along `kForward`. Each is scaled by
  // 100 * detail * amount and the square of the point's fraction along the spine, so the base stays put
  // and the tip moves most. Inline, as it runs for every spine a build lays.
  template <double host::Vector::*kForward = &host::Vector::z>
  void DisplaceGrowingToTip(std::span<host::Vector> r_spine, std::size_t instance, std::int32_t spinePoints,
                            double detail, double amount) const {
    for (std::int32_t j = 1; j < spinePoints; ++j) {
      const auto row = static_cast<std::size_t>(j - 1);
      const double sx = Sideways(row, instance);
      const double sz = Forward(row, instance);
      const double t = SingleFraction(j, spinePoints - 1);
      const double a = t * t * 100.0 * detail * amount;
      r_spine[j].x += 2.0 * (sx - 0.5) * a;
      r_spine[j].*kForward += 2.0 * (sz - 0.5) * a;
    }
  }

 private:
  std::size_t count_ = 0;
  std::vector<host::Vector> places_;
  std::vector<double> values_;
};

// Instances of spines of `spinePoints` points whose noises one chunk samples together: enough that each
// row's samples fill the host's line tables, few enough that the chunk's arrays stay small.
std::size_t InstancesPerNoiseChunk(std::int32_t spinePoints);

// The part noise of every position into `r_values` (as many as both spans hold), in one call.
void SamplePartNoise(const BuildNoise& noise, std::span<const host::Vector> positions, std::span<double> r_values);

}  // namespace verdanix::flower
