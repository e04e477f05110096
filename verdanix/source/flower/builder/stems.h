// The stems ("stem"): one tube per kept stem plant, curled, roughened, leaned, spread, bent, drooped and
// moved by the wind. The stem step records per built stem what the later parts grow from, the places of
// the blades along them ("blade", stem_blades.h) among them.
#pragma once

#include <cstdint>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/part_block.h"
#include "flower/builder/part_wind.h"
#include "flower/builder/plant_positions.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

struct StemField {
  PartBlock block;
  // Stems built. Every list below holds one entry (or one spine) per built stem, in build order: the
  // later parts look their stem up by this number, not by the stem plant it stands on.
  std::int64_t built = 0;
  std::int32_t spinePoints = 0;  // points of every stem's spine
  host::VectorArray spines;      // the finished spines, before the top is lengthened for the flower head
  host::VectorArray directions;  // the spines' directions
  host::MatrixArray frames;      // the stem frames
  host::VectorArray tops;        // the last spine point
  host::MatrixArray topFrames;   // oriented by the last direction, zero offset
  host::FloatArray gusts;
  host::IntArray plants;  // the stem plant each stem stands on
  // The stem blades' places, stem after stem: the frames they start from and the base points on the stem.
  host::MatrixArray bladeFrames;
  host::VectorArray bladeBases;

  bool Present() const { return built > 0; }
};

// The spine indices of the blades on a stem of S points.
host::IntArray BladeIndices(const BladeSettings& blade, std::int32_t S);

// Builds the stems of the kept stem plants and appends their tubes to `r_points`. Without stems switched
// on the field is empty.
StemField BuildStems(const FlowerSettings& settings, const FlowerStart& start, const PlantSet& plants,
                     const BuildNoise& noise, const WindClock& clock, host::PointList& r_points);

}  // namespace verdanix::flower
