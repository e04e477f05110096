// The standard and Octane builders' values by the kind of plant part.
#pragma once

#include "plant_part_kind.h"

namespace sylvanset2 {

struct PlantPartValues {
  double standardBump;        // 1009
  double standardReflection;  // 32960 (0.0 for a bark image)
  double octaneGlossy2523;    // (0.0 for a bark image)
  double octaneGlossy2532;
};

const PlantPartValues& PlantPartValuesOf(PlantPartKind kind);

}  // namespace sylvanset2
