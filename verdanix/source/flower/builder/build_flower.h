// One flower build, phase after phase: settings, counts and detail, profiles, the build noise, plant
// positions, the parts, and the assembly into one polygon object.
#pragma once

#include <cstdint>
#include <memory>

#include "flower/builder/flower_settings.h"
#include "flower/builder/part_wind.h"
#include "host/array.h"
#include "host/document.h"
#include "host/math.h"
#include "host/objects.h"

namespace verdanix::flower {

// Instance counts of a build: the per-flower counts as the settings give them, and the totals of places
// counted also for parts that are switched off.
struct InstanceCounts {
  std::int32_t bladesPerStem = 0;
  std::int32_t sepalsPerFlower = 0;
  std::int32_t petalsPerFlower = 0;
  std::int32_t branchPetalsPerFlower = 0;
  std::int32_t stemBlades = 0;
  std::int32_t leaves = 0;
  std::int32_t branches = 0;
  std::int32_t subBranches = 0;
  std::int32_t branchLeaves = 0;
  std::int32_t filaments = 0;
  std::int32_t branchFilaments = 0;
};

// What the generator keeps of a build, for its output pass and its next build.
struct FlowerBuildRecord {
  // Polygons of each part in the object; all 0 when the object is empty.
  PerPart<std::int32_t> polygonCounts{};
  std::int32_t plantTotal = 0;  // grass blades asked for, saturated to the int32 range
  std::int32_t grassBladeCount = 0;
  std::int32_t stemCount = 0;
  InstanceCounts instances;
  // Grass plants that carry blades (every one in disc mode, those the filters kept on a mesh), and the
  // distribution object's global matrix: both carried over from the previous record when the
  // distribution failed, the matrix also in disc mode.
  std::int32_t plantPositionCount = 0;
  host::Matrix distributionMatrix;
  host::FloatArray stigmaLengthFractions;
  host::FloatArray branchStigmaLengthFractions;

  std::int32_t PolygonsOf(Part part) const { return polygonCounts[Index(part)]; }
};

// What a build hands back: the object and the record the generator keeps.
struct FlowerBuild {
  std::unique_ptr<host::BaseObject> object;  // a polygon object, or an empty null object
  FlowerBuildRecord record;
};

// Builds the flower object `object` of `document` at the wind time and frame of `clock`; `previous` is the
// record of the object's previous build.
FlowerBuild BuildFlower(const host::BaseObject& object, host::BaseDocument& document, const WindClock& clock,
                        const FlowerBuildRecord& previous);

}  // namespace verdanix::flower
