/*
 * Works out from the settings and the part grids how many points, polygons and places a flower
 * would take, and words the refusal when that is too much. EstimateFlowerOutput follows the growth
 * of the plant: the stems feed blades, leaves and branches, the branches feed the sub-branches,
 * and the tips feed the flower heads, so a zero high up empties what grows on it. Each result is
 * stored at its part's index. OutputBudgetRefusal checks the sums and picks the setting to name
 * from tables kept in the same part order.
 */
#include "flower/builder/flower_output_budget.h"

#include <algorithm>
#include <array>
#include <span>

#include "flower/flower_param_table.h"
#include "flower/flower_params.h"
#include "shared/param_rows.h"

namespace verdanix::flower {
namespace {

// The settings that size each part, its own counts and grid first, then those of the parts it grows on.
constexpr std::int32_t kGrassSizes[] = {FLOWER_COUNT, FLOWER_COUNT_MULTIPLIER, FLOWER_RENDER_COUNT_MULTIPLIER,
                                        FLOWER_GRASS1_SEGMENTS, FLOWER_GRASS1_WIDTH_SEGMENTS};
constexpr std::int32_t kStemSizes[] = {FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER,
                                       FLOWER_STEM_SEGMENTS, FLOWER_STEM_SIDES};
constexpr std::int32_t kBladeSizes[] = {FLOWER_BLADES_PER_STEM, FLOWER_BLADE_SEGMENTS, FLOWER_BLADE_WIDTH_SEGMENTS,
                                        FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kLeafSizes[] = {FLOWER_LEAF_COUNT,       FLOWER_LEAF_PER_NODE,
                                       FLOWER_LEAF_SEGMENTS,    FLOWER_LEAF_WIDTH_SEGMENTS,
                                       FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
// No count of its own: a head gets one stigma, so only the grid and the number of stems size this
// part.
constexpr std::int32_t kStigmaSizes[] = {FLOWER_STIGMA_SEGMENTS, FLOWER_STIGMA_WIDTH_SEGMENTS, FLOWER_STEM_PLANT_COUNT,
                                         FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kFilamentSizes[] = {FLOWER_FILAMENT_COUNT, FLOWER_FILAMENT_SEGMENTS,
                                           FLOWER_FILAMENT_WIDTH_SEGMENTS, FLOWER_STEM_PLANT_COUNT,
                                           FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kSepalSizes[] = {FLOWER_SEPAL_COUNT, FLOWER_SEPAL_SEGMENTS, FLOWER_SEPAL_WIDTH_SEGMENTS,
                                        FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kPetalSizes[] = {FLOWER_PETAL_COUNT, FLOWER_PETAL_SEGMENTS, FLOWER_PETAL_WIDTH_SEGMENTS,
                                        FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kBranchSizes[] = {
    FLOWER_BRANCH_COUNT,    FLOWER_BRANCH_PER_NODE,   FLOWER_BRANCH_SEGMENTS,  FLOWER_BRANCH_SIDES,
    FLOWER_SUBBRANCH_COUNT, FLOWER_BRANCH_LEAF_COUNT, FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
// FLOWER_BRANCH_SIDES stands here because the sub-branch tubes take their columns from the branch
// grid.
constexpr std::int32_t kSubBranchSizes[] = {
    FLOWER_SUBBRANCH_COUNT, FLOWER_SUBBRANCH_PER_NODE, FLOWER_SUBBRANCH_SEGMENTS, FLOWER_BRANCH_SIDES,
    FLOWER_BRANCH_COUNT,    FLOWER_BRANCH_PER_NODE,    FLOWER_STEM_PLANT_COUNT,   FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
// The sub-branch counts are left out, as the branch leaf nodes are counted on the branches alone.
constexpr std::int32_t kBranchLeafSizes[] = {FLOWER_BRANCH_LEAF_COUNT,    FLOWER_BRANCH_LEAF_PER_NODE,
                                             FLOWER_BRANCH_LEAF_SEGMENTS, FLOWER_BRANCH_LEAF_WIDTH_SEGMENTS,
                                             FLOWER_BRANCH_COUNT,         FLOWER_BRANCH_PER_NODE,
                                             FLOWER_STEM_PLANT_COUNT,     FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
// Branch and sub-branch counts are both listed: the flowers sit on the sub-branch tips when those
// are on, otherwise on the branch tips.
constexpr std::int32_t kBranchStigmaSizes[] = {FLOWER_BRANCH_STIGMA_SEGMENTS, FLOWER_BRANCH_STIGMA_WIDTH_SEGMENTS,
                                               FLOWER_BRANCH_COUNT,           FLOWER_BRANCH_PER_NODE,
                                               FLOWER_SUBBRANCH_COUNT,        FLOWER_SUBBRANCH_PER_NODE,
                                               FLOWER_STEM_PLANT_COUNT,       FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kBranchFilamentSizes[] = {
    FLOWER_BRANCH_FILAMENT_COUNT, FLOWER_BRANCH_FILAMENT_SEGMENTS, FLOWER_BRANCH_FILAMENT_WIDTH_SEGMENTS,
    FLOWER_BRANCH_COUNT,          FLOWER_BRANCH_PER_NODE,          FLOWER_SUBBRANCH_COUNT,
    FLOWER_SUBBRANCH_PER_NODE,    FLOWER_STEM_PLANT_COUNT,         FLOWER_RENDER_STEM_PLANT_MULTIPLIER};
constexpr std::int32_t kBranchPetalSizes[] = {
    FLOWER_BRANCH_PETAL_COUNT, FLOWER_BRANCH_PETAL_SEGMENTS, FLOWER_BRANCH_PETAL_WIDTH_SEGMENTS,
    FLOWER_BRANCH_COUNT,       FLOWER_BRANCH_PER_NODE,       FLOWER_SUBBRANCH_COUNT,
    FLOWER_SUBBRANCH_PER_NODE, FLOWER_STEM_PLANT_COUNT,      FLOWER_RENDER_STEM_PLANT_MULTIPLIER};

// In part order.
constexpr std::array<std::span<const std::int32_t>, kPartCount> kSizeSettings = {
    kGrassSizes,      kStemSizes,         kBladeSizes,          kLeafSizes,        kStigmaSizes,
    kFilamentSizes,   kSepalSizes,        kPetalSizes,          kBranchSizes,      kSubBranchSizes,
    kBranchLeafSizes, kBranchStigmaSizes, kBranchFilamentSizes, kBranchPetalSizes,
};

// The three factors of grassBladesAsked. The segment settings stay out, since lowering them would
// not bring the blade count under its ceiling.
constexpr std::int32_t kGrassCountSettings[] = {FLOWER_COUNT, FLOWER_COUNT_MULTIPLIER, FLOWER_RENDER_COUNT_MULTIPLIER};
constexpr std::int32_t kStemCountSettings[] = {FLOWER_STEM_PLANT_COUNT, FLOWER_RENDER_STEM_PLANT_MULTIPLIER};

// Holds a count at zero or above before it enters a product; otherwise two negative settings would
// give a positive amount, -2 x -3 asking for 6 plants.
double Positive(std::int64_t value) { return static_cast<double>(std::max<std::int64_t>(value, 0)); }

// Points and polygons of one instance of a strip part (rows x columns) or of a tube part (spine points + 1
// rings of `columns`), as the part blocks count them.
PartLoad InstanceGrid(const PartGrid& grid, bool tube) {
  // A tube has one ring more than spine points, and its last column joins the first. With 5 spine
  // points, a tube of 6 columns has 6 x 6 = 36 points and 5 x 6 = 30 polygons; a strip of 3
  // columns has 15 points and 4 x 2 = 8 polygons.
  const double rows = tube ? grid.spinePoints + 1.0 : grid.spinePoints;
  const double columns = grid.columns;
  const double across = tube ? columns : columns - 1.0;
  // The test on the columns keeps a strip of 0 columns from giving a negative count, which would
  // lower the total of the other parts.
  const double polygons = rows >= 2.0 && columns >= 1.0 ? (rows - 1.0) * across : 0.0;
  return {1.0, rows * columns, polygons, 0.0};
}

// `instances` of the part's grid, each a place of its own, beside `records` places the build keeps.
PartLoad Load(const PartGrid& grid, bool tube, double instances, double records) {
  // Records count even at 0 instances, so a part that is switched off can still fill places while
  // it adds no points or polygons.
  const PartLoad one = InstanceGrid(grid, tube);
  return {instances, instances * one.points, instances * one.polygons, instances + records};
}

// The share of the budget a part fills, by its fullest limit: 2 million points, 1 million polygons
// and 3 million places give 0.3. It only ranks the parts; the refusal is decided on the sums.
double Ratio(const PartLoad& load) {
  return std::max({load.points / static_cast<double>(kMaxFlowerOutputPoints),
                   load.polygons / static_cast<double>(kMaxFlowerOutputPolygons),
                   load.places / static_cast<double>(kMaxFlowerOutputPlaces)});
}

// The setting of `ids` whose value lies furthest above its default.
std::int32_t FurthestRaised(std::span<const std::int32_t> ids, const host::BaseContainer& data) {
  // The values are read with GetInt32, so the lists may hold integer settings only.
  return FurthestAboveDefault(ids, data, FindFlowerParam, [](const host::BaseContainer& d, std::int32_t id) {
    return static_cast<double>(d.GetInt32(id));
  });
}

// " (NAME is value)" of the setting `id`.
std::string Naming(std::int32_t id, const host::BaseContainer& data) {
  const FlowerParam* param = FindFlowerParam(id);
  const std::string name = param != nullptr ? std::string(param->name) : std::to_string(id);
  return " (" + name + " is " + std::to_string(data.GetInt32(id)) + ")";
}

}  // namespace

double FlowerEstimate::Points() const {
  double sum = 0.0;
  for (const PartLoad& part : parts) sum += part.points;
  return sum;
}

double FlowerEstimate::Polygons() const {
  double sum = 0.0;
  for (const PartLoad& part : parts) sum += part.polygons;
  return sum;
}

// Kept apart from the points because places can run out first, as when the leaves are off but
// their places are still recorded.
double FlowerEstimate::Places() const {
  double sum = 0.0;
  for (const PartLoad& part : parts) sum += part.places;
  return sum;
}

// The grids in `start` must already belong to the same settings: rows and columns come from there,
// only counts and switches from `settings`.
FlowerEstimate EstimateFlowerOutput(const FlowerSettings& settings, const FlowerStart& start) {
  FlowerEstimate e;
  const GlobalSettings& global = settings.global;
  const double perPlant = Positive(global.count);
  // No grass plant is placed for plants of no blades.
  const double grassPlants =
      perPlant > 0.0 ? Positive(global.countMultiplier) * Positive(global.renderCountMultiplier) : 0.0;
  // Taken before the grass switch is looked at, so the ceiling holds with the grass off too. A
  // count of 40 with multipliers 3 and 2 gives 6 plants and 240 blades.
  e.grassBladesAsked = grassPlants * perPlant;
  e.stemPlantsAsked = Positive(global.stemPlantCount) * Positive(global.renderStemPlantMultiplier);
  const auto on = [&](Part part) { return settings[part].enabled; };
  const auto grid = [&](Part part) -> const PartGrid& { return start.grids[Index(part)]; };
  auto& parts = e.parts;

  // The grass plants are placed whether or not their blades are on.
  parts[Index(Part::kGrass)] =
      Load(grid(Part::kGrass), false, on(Part::kGrass) ? e.grassBladesAsked : 0.0, grassPlants);

  // Every stem records its plant, its spine with directions, its frames and the places of its blades
  // (also with the stem blades off) and of its leaves (also with the leaves off).
  const double stems = on(Part::kStem) ? e.stemPlantsAsked : 0.0;
  // With the place Load adds per instance, a stem takes its spine points + 2 places: 10 stems of 8
  // spine points give 10 + 10 x 9 = 100.
  const double stemSpine = grid(Part::kStem).spinePoints;
  parts[Index(Part::kStem)] = Load(grid(Part::kStem), true, stems, stems * (stemSpine + 1.0));
  const double bladePlaces = stems * Positive(settings.blade.perStem);
  parts[Index(Part::kBlade)] = Load(grid(Part::kBlade), false, on(Part::kBlade) ? bladePlaces : 0.0, bladePlaces);
  // Without leaves at a node the nodes drop out too. 10 stems with 4 nodes of 2 leaves give 40
  // nodes and 80 leaves: 80 + 40 + 80 = 200 places with the leaves on, 120 with them off.
  const double leafNodes = settings.leaf.perNode >= 1 ? stems * Positive(settings.leaf.count) : 0.0;
  const double leafPlaces = leafNodes * Positive(settings.leaf.perNode);
  parts[Index(Part::kLeaf)] =
      Load(grid(Part::kLeaf), false, on(Part::kLeaf) ? leafPlaces : 0.0, leafNodes + leafPlaces);

  // The flower heads on the stem tips; a filament disc holds one root per filament.
  const auto headPart = [&](Part part, double perSite, double sites, double records) {
    const bool built = on(part) && sites > 0.0;
    parts[Index(part)] = Load(grid(part), false, built ? sites * perSite : 0.0, built ? records : 0.0);
  };
  headPart(Part::kStigma, 1.0, stems, 0.0);
  // The disc is shared by the heads, so its roots are recorded once and not per site: 10 stems
  // with 30 filaments give 300 instances and 330 places.
  headPart(Part::kFilament, Positive(settings.filament.count), stems, Positive(settings.filament.count));
  headPart(Part::kSepal, Positive(settings.sepal.count), stems, 0.0);
  headPart(Part::kPetal, Positive(settings.petal.strip.count), stems, 0.0);

  // The branches: nodes on every stem, branches at every node, sub-branches on every branch; each branch
  // records its leaf nodes (also with the branch leaves off) and the flower sites lie on the tips.
  const bool branchesOn = on(Part::kBranch) && stems > 0.0;
  // What grows on the branches is multiplied from this value, so a switched-off stem or branch
  // part brings sub-branches, branch leaves and branch flowers to 0.
  const double branchNodes = branchesOn ? stems * Positive(settings.branch.count) : 0.0;
  const double branches = branchNodes * Positive(settings.branch.perNode);
  const bool subsOn = branchesOn && on(Part::kSubBranch);
  const double subNodes = subsOn ? branches * Positive(settings.subBranch.count) : 0.0;
  const double subBranches = subNodes * Positive(settings.subBranch.perNode);
  // With sub-branches on, the branch tips carry no flowers, and a sub-branch count of 0 means no
  // sites. 60 branches give 60 sites; with 4 nodes of 1 sub-branch on each they give 240.
  const double sites = subsOn ? subBranches : branches;
  // The sites are recorded once, with the part whose tips carry them.
  parts[Index(Part::kBranch)] = Load(grid(Part::kBranch), true, branches, branchNodes + (subsOn ? 0.0 : sites));
  PartGrid subGrid = grid(Part::kSubBranch);
  subGrid.columns = grid(Part::kBranch).columns;
  parts[Index(Part::kSubBranch)] = Load(subGrid, true, subBranches, subNodes + (subsOn ? sites : 0.0));
  const double branchLeafNodes = branches * Positive(settings.branchLeaf.count);
  // Unlike the stem leaves, the branch leaves record their places only when they are on; their
  // nodes count either way.
  const double branchLeafPlaces = on(Part::kBranchLeaf) && settings.branchLeaf.count >= 1
                                      ? branchLeafNodes * Positive(settings.branchLeaf.perNode)
                                      : 0.0;
  parts[Index(Part::kBranchLeaf)] =
      Load(grid(Part::kBranchLeaf), false, branchLeafPlaces, branchLeafNodes + branchLeafPlaces);
  headPart(Part::kBranchStigma, 1.0, sites, 0.0);
  headPart(Part::kBranchFilament, Positive(settings.branchFilament.count), sites,
           Positive(settings.branchFilament.count));
  headPart(Part::kBranchPetal, Positive(settings.branchPetal.strip.count), sites, 0.0);
  return e;
}

// The plant ceilings are tested first and hold whatever the part switches say; a value equal to
// its limit passes. `data` must be the container the settings were read from, or the message names
// the wrong value.
std::string OutputBudgetRefusal(const FlowerEstimate& estimate, const host::BaseContainer& data) {
  if (estimate.grassBladesAsked > static_cast<double>(kMaxGrassBlades)) {
    return "Bloomweave: the settings ask for " + BudgetCountText(estimate.grassBladesAsked) +
           " grass blades, beyond the ceiling of " + BudgetCountText(kMaxGrassBlades) + "; nothing is built" +
           Naming(FurthestRaised(kGrassCountSettings, data), data);
  }
  if (estimate.stemPlantsAsked > static_cast<double>(kMaxStemPlants)) {
    return "Bloomweave: the settings ask for " + BudgetCountText(estimate.stemPlantsAsked) +
           " stem plants, beyond the ceiling of " + BudgetCountText(kMaxStemPlants) + "; nothing is built" +
           Naming(FurthestRaised(kStemCountSettings, data), data);
  }
  const double points = estimate.Points();
  const double polygons = estimate.Polygons();
  const double places = estimate.Places();
  if (points <= static_cast<double>(kMaxFlowerOutputPoints) &&
      polygons <= static_cast<double>(kMaxFlowerOutputPolygons) &&
      places <= static_cast<double>(kMaxFlowerOutputPlaces)) {
    return {};
  }
  // The largest part need not be over a limit by itself, as three parts at 0.4 exceed the budget
  // together. On a tie the earlier part stays.
  int largest = 0;
  for (int p = 1; p < kPartCount; ++p) {
    if (Ratio(estimate.parts[p]) > Ratio(estimate.parts[largest])) largest = p;
  }
  // Points and places share one figure, the larger, so a flower refused for its places alone still
  // shows a number beyond the budget. The single limit in the text stands for all three constants
  // and holds while they are equal.
  return "Bloomweave: the flower would need " + BudgetCountText(std::max(points, places)) + " points and " +
         BudgetCountText(polygons) + " polygons, beyond the budget of " + BudgetCountText(kMaxFlowerOutputPoints) +
         " each; nothing is built" +
         Naming(FurthestRaised(kSizeSettings[static_cast<std::size_t>(largest)], data), data);
}

}  // namespace verdanix::flower
