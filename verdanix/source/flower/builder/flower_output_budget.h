// The output budget of a flower build: the size of the result and of the lists the build keeps on the
// way is estimated from the settings before any of it is allocated, and a flower beyond the budget
// builds nothing.
#pragma once

#include <cstdint>
#include <string>

#include "flower/builder/flower_settings.h"
#include "flower/builder/flower_start.h"
#include "host/container.h"

namespace verdanix::flower {

// Points and polygons of the whole flower object, at most, and the places the build records or visits on
// the way (plant positions, stem spines, blade, leaf and branch places, flower sites, one per instance).
// The largest preset (about 0.3 million points) stays far within it.
inline constexpr std::int64_t kMaxFlowerOutputPoints = 10'000'000;
inline constexpr std::int64_t kMaxFlowerOutputPolygons = 10'000'000;
inline constexpr std::int64_t kMaxFlowerOutputPlaces = 10'000'000;

// The size of one part, in doubles so that no product of settings can overflow.
struct PartLoad {
  double instances = 0.0;
  double points = 0.0;
  double polygons = 0.0;
  double places = 0.0;
};

struct FlowerEstimate {
  // Grass blades and stem plants the counts ask for, whether or not their parts are on.
  double grassBladesAsked = 0.0;
  double stemPlantsAsked = 0.0;
  PerPart<PartLoad> parts{};

  double Points() const;
  double Polygons() const;
  double Places() const;
};

// The most the build can make with these settings: every instance the counts allow (the distribution
// filters and failed sweeps only take some away).
FlowerEstimate EstimateFlowerOutput(const FlowerSettings& settings, const FlowerStart& start);

// Empty when the plant counts lie within their ceilings and the estimate within the budget; otherwise the
// console line that refuses the build. It names the setting of the largest part that lies furthest above
// its default.
std::string OutputBudgetRefusal(const FlowerEstimate& estimate, const host::BaseContainer& data);

}  // namespace verdanix::flower
