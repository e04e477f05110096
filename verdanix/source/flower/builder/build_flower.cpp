/*
 * Turns an object's flower settings into a finished host object and a record of what was built.
 * Control runs in one line through BuildFlower: settings and layout, a budget check, plant
 * placement, the part builders, then assembly. The builders share one point list, and their blocks
 * are gathered by part in the assembly input. Stems come before the parts that sit on them, and
 * the branches' leaf nodes and flower sites feed the branch leaves and flowers. An early exit
 * returns the build as EmptyBuild and PlacePlants left it, so the caller still gets an object and
 * a record.
 */
#include "flower/builder/build_flower.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "flower/builder/branches.h"
#include "flower/builder/distribution_mesh.h"
#include "flower/builder/flower_assembly.h"
#include "flower/builder/flower_build_notes.h"
#include "flower/builder/flower_heads.h"
#include "flower/builder/flower_output_budget.h"
#include "flower/builder/flower_start.h"
#include "flower/builder/grass_blades.h"
#include "flower/builder/leaves.h"
#include "flower/builder/plant_positions.h"
#include "flower/builder/stem_blades.h"
#include "flower/builder/stems.h"
#include "host/console.h"
#include "host/noise.h"
#include "shared/build_start.h"

namespace verdanix::flower {
namespace {

// Holds a 64-bit count within the 32-bit range of the record's fields: 3,000,000,000 is stored as
// 2,147,483,647 instead of wrapping to a negative number.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// The state that an early return hands back. The plant position count and distribution matrix come
// from the previous record, so they survive a build that stops before placement replaces them. The
// per-stem and per-flower counts are plain settings and are known before anything is built.
FlowerBuild EmptyBuild(const FlowerSettings& settings, const FlowerStart& start, const FlowerBuildRecord& previous) {
  FlowerBuild build;
  build.record.plantPositionCount = previous.plantPositionCount;
  build.record.distributionMatrix = previous.distributionMatrix;
  build.record.instances.bladesPerStem = settings.blade.perStem;
  build.record.instances.sepalsPerFlower = settings.sepal.count;
  build.record.instances.petalsPerFlower = settings.petal.strip.count;
  build.record.instances.branchPetalsPerFlower = settings.branchPetal.strip.count;
  // A null object stands in until assembly replaces it, so build.object can be dereferenced on
  // every path.
  build.object = std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT);
  build.record.plantTotal = Saturated(start.counts.grassBladeTotal);
  return build;
}

// Places both sets of plants. False when the distribution object is unusable.
bool PlacePlants(const FlowerSettings& settings, const FlowerStart& start, const host::BaseContainer& data,
                 host::BaseDocument& document, const BuildNoise& noise, PlantField& r_field, FlowerBuildRecord& r_record) {
  // With the stems off, their plant list stays as it came in, and the later steps find no stems to
  // build on.
  const bool stemsOn = settings[Part::kStem].enabled;
  DistributionMesh mesh;
  const DistributionMode mode = PrepareDistribution(settings.distribution, data, document, mesh);
  // Leaves before the record is touched, so the count and matrix carried over from the previous
  // build stay in place.
  if (mode == DistributionMode::kNotPolygon || mode == DistributionMode::kTooFewPoints) return false;
  if (mode == DistributionMode::kDisc) {
    r_field.grass = PlaceOnDisc(start.counts.grassPlants, start.grassDiscRadius, settings.global.grassDiscAngle);
    if (stemsOn) {
      r_field.stems = PlaceOnDisc(start.counts.stemPlants, start.stemDiscRadius, settings.global.stemDiscAngle);
    }
    // No filter runs on a disc, so every placed plant counts as kept. The matrix is not written in
    // this mode and keeps its previous value.
    r_field.keptGrassPlants = r_field.grass.Count();
  } else {
    r_field.grass = PlaceGrassPlants(mesh, settings.distribution, start.counts.grassPlants, settings.global.seed);
    if (stemsOn) r_field.stems = PlaceStemPlants(mesh, settings.distribution, start.counts.stemPlants, noise);
    r_field.meshWithoutPolygons = mesh.polygonCount == 0;
    for (const std::string& line : PlacementBoundLines(settings.distribution, r_field)) host::ConsolePrint(line);
    // Only the grass result is kept, since the plant position count in the record is that of the
    // grass alone.
    r_field.keptGrassPlants = FilterPlants(r_field.grass, mesh, settings.distribution, noise);
    FilterPlants(r_field.stems, mesh, settings.distribution, noise);
    r_record.distributionMatrix = mesh.matrix;
  }
  r_record.plantPositionCount = Saturated(r_field.keptGrassPlants);
  return true;
}

// Bundles what a head builder needs of one part. The grid and profile are passed by address inside
// `start`, so `start` must outlive the result and its profiles must be sampled beforehand.
HeadPart HeadPartOf(const FlowerStart& start, Part part) {
  return {&start.grids[Index(part)], &start.profiles[Index(part)], start.detail[Index(part)], start.sizeScale};
}

// The stigma, filaments, sepals and petals on the stem tips, each when switched on with stems present.
void BuildStemFlowerHeads(const FlowerSettings& settings, const FlowerStart& start, const StemField& stems,
                          const BuildNoise& noise, const WindClock& clock, host::PointList& r_points,
                          AssemblyInput& r_input, FlowerBuildRecord& r_record) {
  // Without stems the head blocks keep their default state, which assembly receives unchanged.
  if (!stems.Present()) return;
  // The spans only view the stem arrays, matched by index: entry i of each belongs to the same
  // tip. The arrays must not be resized while the sites are in use.
  const FlowerSites sites{stems.tops.Span(), stems.topFrames.Span(), stems.gusts.Span()};
  if (settings[Part::kStigma].enabled) {
    // Length and width are scaled by the stigma size here, but the offset is passed as set. The
    // length fractions go straight into the record, where assembly reads them.
    r_input.blocks[Index(Part::kStigma)] =
        BuildStigmas(sites, settings.stigma.length * start.stigmaSize, settings.stigma.width * start.stigmaSize,
                     settings.stigma.offset, HeadPartOf(start, Part::kStigma), r_record.stigmaLengthFractions, r_points);
  }
  if (settings[Part::kFilament].enabled) {
    r_input.blocks[Index(Part::kFilament)] =
        BuildFilaments(sites, settings.filament, HeadPartOf(start, Part::kFilament), r_points);
  }
  if (settings[Part::kSepal].enabled) {
    r_input.blocks[Index(Part::kSepal)] =
        BuildSepals(sites, settings.sepal, HeadPartOf(start, Part::kSepal), noise, r_points);
  }
  if (settings[Part::kPetal].enabled) {
    r_input.blocks[Index(Part::kPetal)] =
        BuildPetals(sites, settings.petal, {}, HeadPartOf(start, Part::kPetal), settings.wind, clock, noise, r_points);
  }
}

// The branch leaves, then the branch stigma, filaments and petals at the branch flower sites, each when
// switched on with branches built.
void BuildBranchDressing(const FlowerSettings& settings, const FlowerStart& start, const BranchField& branches,
                         const StemField& stems, const BuildNoise& noise, const WindClock& clock,
                         host::PointList& r_points, AssemblyInput& r_input, FlowerBuildRecord& r_record) {
  if (!settings[Part::kBranch].enabled || !stems.Present()) return;
  if (settings[Part::kBranchLeaf].enabled) {
    // The node frames are filled only when the branch leaves are on, which is the condition this
    // call stands under.
    const LeafPlaces places =
        ExpandLeafNodes(settings.branchLeaf, branches.leafNodes.positions.Span(), branches.leafNodes.frames.Span());
    // The branch count per stem is 0 when the node count or the branches per node is below 1. No
    // leaf nodes exist then, and the floor of 1 keeps a zero from being passed on.
    r_input.blocks[Index(Part::kBranchLeaf)] =
        BuildLeaves(settings.branchLeaf, Part::kBranchLeaf, {true, std::max<std::int64_t>(branches.perStem, 1)}, start,
                    settings.wind, places, stems.gusts.Span(), noise, clock, r_points);
  }
  // These are the sub-branch tips when sub-branches are on, else the branch tips. With
  // sub-branches on but none per branch, the list is empty and no branch flower has a place.
  const FlowerSites sites = branches.flowerSites.Sites();
  if (settings[Part::kBranchStigma].enabled) {
    r_input.blocks[Index(Part::kBranchStigma)] =
        BuildStigmas(sites, settings.branchStigma.length * start.branchStigmaSize,
                     settings.branchStigma.width * start.branchStigmaSize, settings.branchStigma.offset,
                     HeadPartOf(start, Part::kBranchStigma), r_record.branchStigmaLengthFractions, r_points);
  }
  if (settings[Part::kBranchFilament].enabled) {
    r_input.blocks[Index(Part::kBranchFilament)] =
        BuildFilaments(sites, settings.branchFilament, HeadPartOf(start, Part::kBranchFilament), r_points);
  }
  if (settings[Part::kBranchPetal].enabled) {
    const PetalForm form{true, settings.branchPetalSizeFalloff, start.detail[Index(Part::kPetal)],
                         settings.branchPetalRingRotationStep};
    r_input.blocks[Index(Part::kBranchPetal)] =
        BuildPetals(sites, settings.branchPetal, form, HeadPartOf(start, Part::kBranchPetal), settings.wind, clock,
                    noise, r_points);
  }
}

// Says why parts or the whole output have no polygons: the grids without polygons and the counts below 1
// of the parts that are on, or else the reason the output is empty.
void ReportMissingPolygons(const FlowerSettings& settings, const FlowerStart& start, const PlantField& field,
                           const host::BaseContainer& data, const host::BaseObject& result) {
  std::vector<std::string> lines = GridWithoutPolygonLines(settings, start);
  for (std::string& line : CountWithoutInstanceLines(settings, start, data)) lines.push_back(std::move(line));
  for (const std::string& line : lines) host::ConsolePrint(line);
  // The type is tested first because the cast is valid only for a polygon object.
  const bool polygons = result.GetType() == host::HOST_POLYGON_OBJECT &&
                        static_cast<const host::PolygonObject&>(result).GetPolygonCount() > 0;
  // A polygon object without polygons gets this line only if no line above has explained it. Any
  // other result gets it regardless, after the lines already printed.
  if (!polygons && (lines.empty() || result.GetType() != host::HOST_POLYGON_OBJECT)) {
    host::ConsolePrint(EmptyOutputLine(settings, field, data));
  }
}

}  // namespace

FlowerBuild BuildFlower(const host::BaseObject& object, host::BaseDocument& document, const WindClock& clock,
                        const FlowerBuildRecord& previous) {
  const FlowerSettings settings = ReadFlowerSettings(object.Data());
  FlowerStart start = StartFlowerLayout(settings);
  FlowerBuild build = EmptyBuild(settings, start, previous);
  if (!BuilderLibraryPresent()) return build;
  // Refused before anything is allocated, the profile curves' samples included; the refusal also covers the
  // ceilings of the plant counts.
  const FlowerEstimate estimate = EstimateFlowerOutput(settings, start);
  // An empty refusal means the build may go ahead.
  const std::string refusal = OutputBudgetRefusal(estimate, object.Data());
  if (!refusal.empty()) {
    host::ConsolePrint(refusal);
    return build;
  }
  // Must run before the part builders, because HeadPartOf hands them the profiles in `start`.
  SampleProfiles(settings, start);
  for (const std::string& line : HeldSettingLines(settings)) host::ConsolePrint(line);

  // One noise, seeded from the settings, serves the placement and all the part builders.
  const BuildNoise noise(host::AllocNoise(static_cast<std::uint32_t>(settings.global.seed)));
  PlantField field;
  if (!PlacePlants(settings, start, object.Data(), document, noise, field, build.record)) return build;

  // The estimate is bounded while still a double, since converting a value beyond the 64-bit range
  // to an integer is undefined.
  PartPoints partPoints(static_cast<std::int64_t>(std::min<double>(estimate.Points(), kMaxFlowerPoints)));
  host::PointList& points = partPoints.List();
  AssemblyInput input;
  input.points = &partPoints;
  // The order of the calls from here on fixes the order of points in the list. The branch block,
  // for one, takes its first point from the list's length on entry, so points must only be
  // appended, never inserted ahead of it.
  const GrassBlades grass = BuildGrassBlades(settings, start, field.grass, noise, clock, points);
  input.blocks[Index(Part::kGrass)] = grass.block;
  const StemField stems = BuildStems(settings, start, field.stems, noise, clock, points);
  input.blocks[Index(Part::kStem)] = stems.block;
  input.blocks[Index(Part::kBlade)] = BuildStemBlades(settings, start, stems, noise, clock, points).block;
  // The places are worked out even with the leaves off, because the leaf count in the record is
  // taken from them.
  const LeafPlaces leaves = PlaceLeaves(settings.leaf, stems, start.axis);
  if (settings[Part::kLeaf].enabled) {
    input.blocks[Index(Part::kLeaf)] = BuildLeaves(settings.leaf, Part::kLeaf, {}, start, settings.wind, leaves,
                                                   stems.gusts.Span(), noise, clock, points);
  }
  BuildStemFlowerHeads(settings, start, stems, noise, clock, points, input, build.record);
  // Called whatever the switches say: with the branches off it adds no points but still returns
  // the counts. 10 stems with 3 branches each and 4 sub-branches on each branch give 30 and 120.
  const BranchField branches = BuildBranches(settings, start, stems, noise, clock, points);
  input.blocks[Index(Part::kBranch)] = branches.branches;
  input.blocks[Index(Part::kSubBranch)] = branches.subBranches;
  BuildBranchDressing(settings, start, branches, stems, noise, clock, points, input, build.record);
  for (int p = 0; p < kPartCount; ++p) input.uv[p] = settings.parts[p].uv;
  input.pointScale = settings.distribution.useObject ? 1.0 : settings.global.scale;

  // Assembly reads the fractions through these pointers, so the stigma builders must have filled
  // them by now and the record must stay where it is.
  input.stigmaFractions = &build.record.stigmaLengthFractions;
  input.branchStigmaFractions = &build.record.branchStigmaLengthFractions;
  Assembly assembly = AssembleFlower(input);
  build.object = std::move(assembly.object);
  // Comes after the move, since it inspects the object that the build now holds.
  ReportMissingPolygons(settings, start, field, object.Data(), *build.object);
  // Without a polygon object the polygon, blade, stem and part counts below are left unset, while
  // the plant position count from the placement stays.
  if (build.object->GetType() != host::HOST_POLYGON_OBJECT) return build;
  for (int p = 0; p < kPartCount; ++p) build.record.polygonCounts[p] = Saturated(assembly.polygonCounts[p]);
  build.record.grassBladeCount = Saturated(grass.bladesBuilt);
  build.record.stemCount = Saturated(stems.built);
  InstanceCounts& counts = build.record.instances;
  counts.stemBlades = Saturated(stems.bladeFrames.Count());
  counts.leaves = Saturated(leaves.positions.Count());
  counts.branches = Saturated(branches.branchesBuilt);
  counts.subBranches = Saturated(branches.subBranchesBuilt);
  // Leaf nodes are recorded on every branch built, with the branch leaves on or off, so this count
  // does not depend on that switch. 30 nodes with 2 leaves each give 60; a negative setting counts
  // as none.
  counts.branchLeaves = Saturated(branches.leafNodes.positions.Count() * std::max(settings.branchLeaf.perNode, 0));
  counts.filaments = Saturated(stems.built * std::max(settings.filament.count, 0));
  // Counted per flower site, so it follows the sub-branch tips when those carry the flowers.
  counts.branchFilaments =
      Saturated(branches.flowerSites.positions.Count() * std::max(settings.branchFilament.count, 0));
  return build;
}

}  // namespace verdanix::flower
