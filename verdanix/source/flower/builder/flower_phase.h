// What every placing phase of a flower build reads: the settings, the start of the build, its noise and
// its wind clock, held by reference for the phase's lifetime.
#pragma once

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_wind.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

class FlowerPhase {
 protected:
  FlowerPhase(const FlowerSettings& settings, const FlowerStart& start, const BuildNoise& noise,
              const WindClock& clock)
      : settings_(settings), start_(start), noise_(noise), clock_(clock) {}

  const FlowerSettings& settings_;
  const FlowerStart& start_;
  const BuildNoise& noise_;
  const WindClock& clock_;
};

}  // namespace verdanix::flower
