// Which child a scatter clone copies, and its preview colour.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/math.h"
#include "scatter/scatter_build.h"

namespace verdanix {

// The child index of a selection value v in [0, 1] among `children` children, quantised in 100 steps:
// each child takes 100 div n of them (at least one), the last child the rest.
std::int32_t QuantiseScatterChild(double v, std::int32_t children);

// The display colour brightened by `factor` and turned in hue by `hueTurn` (in whole turns).
host::Vector ShadeScatterColour(const host::Vector& display, double factor, double hueTurn);

// Chooses the children of the transform pass's clones in clone order; the fallback of a mode without
// its input carries the previous clone's child (0 for the first).
class ScatterChildChooser {
 public:
  explicit ScatterChildChooser(const ScatterInputs& inputs);

  // Where the choice of a candidate at reference position `reference` samples the build's noise: the
  // pattern and its detail.
  struct NoiseAt {
    host::Vector pattern;
    host::Vector detail;
  };
  NoiseAt NoisePositions(const host::Vector& reference) const;
  // Whether the choice reads the pattern noise, and its detail: one child or none is chosen whatever the
  // noise, and a noise weighted by 0 leaves the child as it is, so where neither reads it ChooseWithNoise
  // may be given 0.5 in its place.
  bool ReadsPattern() const;
  bool ReadsDetail() const;
  // The child value of the clone of a candidate at reference position `reference` and world position `w`.
  std::int32_t Choose(const host::Vector& reference, const host::Vector& w);
  // Choose with the raw noise values already sampled at NoisePositions(reference).
  std::int32_t ChooseWithNoise(const host::Vector& reference, const host::Vector& w, double rawPattern,
                               double rawDetail);
  // The clone's preview colour for child value `child` and the candidate's hue jitter.
  host::Vector Colour(std::int32_t child, double hueJitter) const;

 private:
  // The last colour given for a child and a sign of the hue turn, and the turn it was given for: without
  // hue variation every clone of a child has one of two colours, each then worked out once.
  struct ShadeOfChild {
    bool known = false;
    double hueTurn = 0.0;
    host::Vector colour;
  };

  const ScatterInputs& inputs_;
  // By child value + 1 (a build without children has child value -1), then the sign of the turn.
  mutable std::vector<ShadeOfChild> shades_;
  double lo_ = 0.0;  // x range of the reference state, which the linear and radial modes map from
  double hi_ = 0.0;
  std::int32_t previous_ = 0;
};

}  // namespace verdanix
