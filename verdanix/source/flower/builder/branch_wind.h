// The wind of branches and sub-branches: a bend in world axes that grows with the cube of the place along
// the spine, and a wave turned by the branch's frame, both scaled by one raw noise value.
#pragma once

#include <span>

#include "flower/builder/flower_settings.h"
#include "flower/builder/part_wind.h"
#include "host/math.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct BranchWindInstance {
  double detail = 0.0;
  double gust = 1.0;
  double direction = 0.0;     // degrees
  double h = 0.0;             // the noise row: 100 x (100 s + b + 1), or 100 x (100 s + 10 j + b + 1)
  double branchNumber = 0.0;  // b in the wave phase
  // The z of the first periodic sample point (and the x of the second): 8.52 for branches, 0 for
  // sub-branches, whose periodic samples sit where the ordinary ones do.
  double periodicOffset = 0.0;
  // Sub-branches take the place fraction i / (n - 1) of the ordinary mode for the bend and the wave weight
  // also in the periodic mode, and i / max(n - 1, 1) only for the wave phase.
  bool subBranch = false;
  const host::Matrix* frame = nullptr;  // turns the wave
};

void ApplyBranchWind(std::span<host::Vector> r_spine, const WindSettings& wind, const PartWindSettings& part,
                     const BranchWindInstance& instance, const WindClock& clock, const BuildNoise& noise);

}  // namespace verdanix::flower
