// The blades along the stems ("blade"): one curled, noisy, wind-driven strip at every blade place the
// stems recorded, turned about its stem and tilted.
#pragma once

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "flower/builder/stems.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct StemBlades {
  PartBlock block;
  // The final frame of every blade built (its recorded frame turned and tilted), in blade order.
  host::MatrixArray frames;
};

// Builds the blades recorded along the stems and appends their strips to `r_points`.
StemBlades BuildStemBlades(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                           const BuildNoise& noise, const WindClock& clock, host::PointList& r_points);

}  // namespace verdanix::flower
