// Where the plants stand: the grass plants and the stem plants, each with a position, a frame (zero
// offset; the parts add the position themselves) and a keep flag, over the distribution mesh or on two
// golden-angle discs.
#pragma once

#include <cstdint>

#include "flower/builder/distribution_mesh.h"
#include "flower/builder/flower_settings.h"
#include "host/array.h"
#include "shared/build_noise.h"

namespace verdanix::flower {

// The attempts a placement loop makes at most before it stops with the plants it has: a mesh whose
// weights reject nearly every draw would otherwise never finish. A loop may make this many attempts per
// plant asked for, plus the allowance; where the mesh's weights against the test's scale ask for more on
// average (many small triangles at a density of 1 or more), the slack times that average per plant, plus
// the allowance, but not more than the most attempts in all.
inline constexpr std::int64_t kPlacementAttemptsPerPlant = 1000;
inline constexpr std::int64_t kPlacementAttemptsAllowance = 100000;
inline constexpr double kPlacementAttemptsSlack = 8.0;
inline constexpr std::int64_t kMaxPlacementAttempts = std::int64_t{1} << 20;

// The noise types of the stem plants' draws and of the noise mask.
inline constexpr std::int32_t kStemPlacementNoiseType = 18;
inline constexpr std::int32_t kNoiseMaskType = 21;

struct PlantSet {
  host::VectorArray positions;
  host::MatrixArray frames;
  host::IntArray keep;  // 1 kept, 0 filtered out
  // Mesh mode: the unit normal of the triangle in the mesh's own coordinates and the polygon index.
  host::VectorArray normals;
  host::IntArray polygons;
  // Mesh mode: the plants the loop was asked for, the attempts it made, and whether it stopped at its
  // attempt bound short of the plants asked for.
  std::int64_t asked = 0;
  std::int64_t attempts = 0;
  bool stoppedAtBound = false;

  std::int64_t Count() const { return positions.Count(); }
};

struct PlantField {
  PlantSet grass;
  PlantSet stems;
  // Grass plants that carry blades: all of them on the discs, those kept by the filters on a mesh.
  std::int64_t keptGrassPlants = 0;
  // Mesh mode on a polygon object with points but no polygons: no plant has anywhere to stand.
  bool meshWithoutPolygons = false;
};

// Grass plants over the mesh: `count` accepted draws of a generator seeded with `seed`, the triangles
// visited in turn from triangle 1.
PlantSet PlaceGrassPlants(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t count,
                          std::int32_t seed);
// The attempt bound of a loop placing `count` plants whose test value is a uniform draw times `scale`.
std::int64_t PlacementAttemptBound(const DistributionMesh& mesh, std::int64_t count, double scale);
// Stem plants over the mesh, the draws taken from the build noise.
PlantSet PlaceStemPlants(const DistributionMesh& mesh, const DistributionSettings& settings, std::int64_t count,
                         const BuildNoise& noise);
// Plants on a golden-angle disc of radius factor `radius` turned by `angle` degrees, with identity frames.
PlantSet PlaceOnDisc(std::int64_t count, double radius, double angle);

// The slope angle of a normal against the up axis, in degrees (90 for a zero normal).
double SlopeAngle(const host::Vector& normal);
// Applies the noise mask, slope, height and selection filters to every plant of the set; answers how many
// stay kept.
std::int64_t FilterPlants(PlantSet& r_plants, const DistributionMesh& mesh, const DistributionSettings& settings,
                          const BuildNoise& noise);

}  // namespace verdanix::flower
