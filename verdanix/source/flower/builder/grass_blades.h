// The grass blades ("grass1"): every kept grass plant grows its tuft of blades, each a curled, noisy,
// bent and wind-driven spine swept into a folded strip.
#pragma once

#include <cstdint>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "flower/builder/plant_positions.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct GrassBlades {
  PartBlock block;
  std::int64_t bladesBuilt = 0;  // `grassBladeCount`
};

// Builds the blades of the kept grass plants and appends their grids to `r_points`.
GrassBlades BuildGrassBlades(const FlowerSettings& settings, const FlowerStart& start, const PlantSet& plants,
                             const BuildNoise& noise, const WindClock& clock, host::PointList& r_points);

}  // namespace verdanix::flower
