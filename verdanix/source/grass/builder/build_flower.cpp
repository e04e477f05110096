/*
 * Turns the parameters of a host object into plant geometry and the counts that describe it. The
 * settings are read once, start values are derived from them, and plants are placed on discs or on
 * a distribution mesh. Grass, stems, stem blades and leaves then share one working point array,
 * each handing back a block that locates its own points. The blocks are assembled into one polygon
 * object; the early exits return a null object instead, so the caller still receives an object.
 */
#include "grass/builder/build_flower.h"

#include <algorithm>
#include <limits>

#include "grass/builder/distribution_mesh.h"
#include "grass/builder/flower_assembly.h"
#include "grass/builder/flower_start.h"
#include "grass/builder/grass_blades.h"
#include "grass/builder/leaves.h"
#include "grass/builder/plant_positions.h"
#include "grass/builder/stems.h"
#include "host/noise.h"
#include "tree/builder/build_start.h"

namespace verdanix::flower {
namespace {

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647, so a huge 64-bit count cannot
// turn up as a negative number.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// Also the result of each early exit. The plant total is filled in here, before anything can fail,
// so it is reported even when no geometry follows.
FlowerBuild EmptyBuild(const FlowerStart& start) {
  FlowerBuild build;
  build.object = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  build.plantTotal = Saturated(start.counts.grassBladeTotal);
  return build;
}

// Places both sets of plants. False when the distribution object is unusable.
bool PlacePlants(const FlowerSettings& settings, const FlowerStart& start, const host::BaseContainer& data,
                 host::BaseDocument& document, const TreeNoise& noise, PlantField& r_field, FlowerBuild& r_build) {
  const bool stemsOn = settings[Part::kStem].enabled;
  DistributionMesh mesh;
  const DistributionMode mode = PrepareDistribution(settings.distribution, data, document, mesh);
  if (mode == DistributionMode::kNotPolygon || mode == DistributionMode::kTooFewPoints) return false;
  if (mode == DistributionMode::kDisc) {
    r_field.grass = PlaceOnDisc(start.counts.grassPlants, start.grassDiscRadius, settings.global.grassDiscAngle);
    if (stemsOn) {
      r_field.stems = PlaceOnDisc(start.counts.stemPlants, start.stemDiscRadius, settings.global.stemDiscAngle);
    }
    // No filter runs on the discs, so every placed grass plant counts as kept.
    r_field.keptGrassPlants = r_field.grass.Count();
  } else {
    r_field.grass = PlaceGrassPlants(mesh, settings.distribution, start.counts.grassPlants, settings.global.seed);
    if (stemsOn) r_field.stems = PlaceStemPlants(mesh, settings.distribution, start.counts.stemPlants, noise);
    r_field.keptGrassPlants = FilterPlants(r_field.grass, mesh, settings.distribution, noise);
    FilterPlants(r_field.stems, mesh, settings.distribution, noise);
    // The matrix exists only on the mesh path; the flag tells the reader of the build whether it
    // was filled.
    r_build.distributionMatrix = mesh.matrix;
    r_build.distributionMatrixSet = true;
  }
  r_build.plantPositionCount = Saturated(r_field.keptGrassPlants);
  r_build.plantPositionsSet = true;
  return true;
}

}  // namespace

FlowerBuild BuildFlower(const host::BaseObject& object, host::BaseDocument& document, const WindClock& clock) {
  const FlowerSettings settings = ReadFlowerSettings(object.Data());
  const FlowerStart start = StartFlowerBuild(settings);
  FlowerBuild build = EmptyBuild(start);
  if (!BuilderLibraryPresent() || !start.counts.inRange) return build;

  // The cast wraps negative seeds rather than rejecting them: -1 seeds the noise with 4294967295.
  const TreeNoise noise(host::AllocNoise(static_cast<std::uint32_t>(settings.global.seed)));
  PlantField field;
  if (!PlacePlants(settings, start, object.Data(), document, noise, field, build)) return build;

  host::VectorArray points;
  AssemblyInput input;
  input.points = &points;
  const GrassBlades grass = BuildGrassBlades(settings, start, field.grass, noise, clock, points);
  input.blocks[Index(Part::kGrass)] = grass.block;
  // Stems must come before stem blades and leaves, because both take the stem field as input.
  StemField stems = BuildStems(settings, start, field.stems, noise, clock, points);
  input.blocks[Index(Part::kStem)] = stems.block;
  input.blocks[Index(Part::kBlade)] = BuildStemBlades(settings, start, stems, noise, clock, points);
  const LeafPlaces leaves = PlaceLeaves(settings.leaf, stems, start.axis);
  input.blocks[Index(Part::kLeaf)] = BuildLeaves(settings, start, leaves, stems, noise, clock, points);
  for (int p = 0; p < kPartCount; ++p) input.uv[p] = settings.parts[p].uv;
  // Plants on a distribution object keep their size; only those on the discs take the global
  // scale.
  input.pointScale = settings.distribution.useObject ? 1.0 : settings.global.scale;

  Assembly assembly = AssembleFlower(input);
  build.object = std::move(assembly.object);
  // A null object means the assembly gave up, so the counts below stay unset rather than describe
  // missing geometry.
  if (build.object->GetType() != host::HOST_POLYGON_OBJECT) return build;
  for (int p = 0; p < kPartCount; ++p) build.polygonCounts[p] = Saturated(assembly.polygonCounts[p]);
  build.grassBladeCount = Saturated(grass.bladesBuilt);
  build.stemCount = Saturated(stems.built);
  return build;
}

}  // namespace verdanix::flower
