#include "tree_variants.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tree/tree_params.h"

namespace packpresets {
namespace {

using namespace verdanix;

constexpr std::int32_t kLevelLengths[] = {TREE_LEVEL1_LENGTH, TREE_LEVEL2_LENGTH, TREE_LEVEL3_LENGTH,
                                          TREE_LEVEL4_LENGTH, TREE_LEVEL5_LENGTH, TREE_LEVEL6_LENGTH,
                                          TREE_LEVEL7_LENGTH};
constexpr std::int32_t kLevelRadii[] = {TREE_LEVEL1_RADIUS, TREE_LEVEL2_RADIUS, TREE_LEVEL3_RADIUS,
                                        TREE_LEVEL4_RADIUS, TREE_LEVEL5_RADIUS, TREE_LEVEL6_RADIUS,
                                        TREE_LEVEL7_RADIUS};
// Lengths of the whole tree. Branch noise displacements and all noise sizes are scaled through their
// global factors, which multiply every level's own value.
constexpr std::int32_t kTreeLengths[] = {TREE_TRUNK_HEIGHT,       TREE_TRUNK_RADIUS,     TREE_TRUNK_NOISE_AMOUNT,
                                         TREE_TRUNK_RIB_DEPTH,    TREE_TRUNK_BARK_AMOUNT, TREE_TRUNK_BARK_SCALE,
                                         TREE_NOISE_AMOUNT_SCALE, TREE_NOISE_SCALE_FACTOR, TREE_LEAF_SIZE};

// The adult resolution of the pack.
constexpr std::int32_t kAdultTrunkSides = 16;
constexpr std::int32_t kAdultTrunkSegments = 40;
constexpr std::int32_t kAdultBranchSides = 8;
constexpr std::int32_t kAdultBranchSegments = 12;
constexpr std::int32_t kAdultLeafWidthSegments = 2;
constexpr std::int32_t kAdultLeafLengthSegments = 3;

constexpr double kYoungSize = 0.55;
constexpr double kYoungThickness = 0.7;  // radii, after the size
constexpr double kYoungBranching = 0.6;  // main branches and their children
constexpr double kYoungLeafSize = 1.4;   // after the size: leaves end at 0.77 of the adult's
// Fewer main branches reach out less far: the young's are a little longer, so its crown keeps the
// adult's proportions.
constexpr double kYoungReach = 1.12;

// The leaf size profile starts at zero size at a branch's base, and one leaf in every K along a branch
// takes that sample: with this many leaf places on a branch, under 2% of the cards collapse (K counts
// the leafless branches of a leafy level too, so it stays below the places).
// The places are then thinned to the density asked for.
constexpr double kLeastLeafPlaces = 90;

// A card showing one painted leaf: larger than the botanical leaf, so that the leaves of neighbouring
// twigs meet and the crown reads as foliage rather than as sprays along bare twigs.
constexpr double kImageLeafGrowth = 1.5;
// Leaves held this far off their twig at least, so a twig's leaves spread into a flat spray instead of
// lying along it as a sleeve.
constexpr double kLeastImageLeafAngle = 55.0;
// The leaf surface noise shifts each row of a card sideways; more than this shears the painted leaf.
constexpr double kMostImageLeafNoise = 3.0;

constexpr std::int32_t kLowTrunkSides = 6;
constexpr std::int32_t kLowTrunkSegmentDivisor = 4;
constexpr std::int32_t kLowBranchSides = 3;
constexpr std::int32_t kLowBranchSegmentDivisor = 3;
constexpr std::int32_t kLowMinSegments = 3;
constexpr double kLowLeafShare = 0.4;  // of the adult's leaves, each larger by the size below
constexpr double kLowLeafSize = 1.85;
constexpr double kLowImageLeafSize = 1.4;  // cards already grown to show their painted leaf
constexpr double kLowCrownLeafShare = 0.6;  // where the leaves are the crown, at their own size

void Multiply(host::BaseContainer& data, std::int32_t id, double factor) {
  data.SetFloat(id, data.GetFloat(id) * factor);
}

std::int32_t Fewer(std::int32_t count, double factor, std::int32_t least) {
  return std::max(least, static_cast<std::int32_t>(std::lround(count * factor)));
}

constexpr std::int32_t kLevelTipGaps[] = {TREE_LEVEL1_CHILD_TIP_GAP, TREE_LEVEL2_CHILD_TIP_GAP,
                                           TREE_LEVEL3_CHILD_TIP_GAP, TREE_LEVEL4_CHILD_TIP_GAP,
                                           TREE_LEVEL5_CHILD_TIP_GAP, TREE_LEVEL6_CHILD_TIP_GAP};

// A count of points scaled with the points of its branch; a stretch there was stays at least one point.
void MultiplyCount(host::BaseContainer& data, std::int32_t id, double factor) {
  const std::int32_t before = data.GetInt32(id);
  const auto after = static_cast<std::int32_t>(std::lround(before * factor));
  data.SetInt32(id, before > 0 ? std::max(after, 1) : after);
}

// Sets the trunk segments, keeping the branchless stretch at the trunk's top (counted in trunk points)
// the same share of it, so the crown reaches as high.
void SetTrunkSegments(host::BaseContainer& data, std::int32_t segments) {
  const std::int32_t before = std::max(data.GetInt32(TREE_TRUNK_SEGMENTS), 1);
  MultiplyCount(data, TREE_TRUNK_CHILD_TIP_GAP, static_cast<double>(segments) / before);
  data.SetInt32(TREE_TRUNK_SEGMENTS, segments);
}

// Sets the branch segments, keeping the leafless stretch at the base of each branch and the childless
// stretch at its tip (both counted in branch points) the same share of it.
void SetBranchSegments(host::BaseContainer& data, std::int32_t segments) {
  const std::int32_t before = std::max(data.GetInt32(TREE_BRANCH_SEGMENTS), 1);
  const double share = static_cast<double>(segments) / before;
  MultiplyCount(data, TREE_LEAF_BASE_GAP, share);
  for (std::int32_t id : kLevelTipGaps) MultiplyCount(data, id, share);
  data.SetInt32(TREE_BRANCH_SEGMENTS, segments);
}

// Leaf places on one branch: every leafy segment (those past the leafless base) carries the places per
// segment, and the tip one more.
double LeafPlaces(const host::BaseContainer& data, std::int32_t perSegment) {
  const std::int32_t leafySegments =
      std::max(data.GetInt32(TREE_BRANCH_SEGMENTS) - std::max(data.GetInt32(TREE_LEAF_BASE_GAP), 0), 1);
  return static_cast<double>(leafySegments) * perSegment + 1.0;
}

double KeptLeavesPerBranch(const host::BaseContainer& data) {
  return LeafPlaces(data, std::max(data.GetInt32(TREE_LEAF_PER_SEGMENT), 1)) * (1.0 - data.GetFloat(TREE_LEAF_REDUCTION));
}

// Gives each branch `kept` leaves on enough places that hardly any leaf takes the zero size of the base.
void SetKeptLeavesPerBranch(host::BaseContainer& data, double kept) {
  std::int32_t perSegment = 1;
  while (LeafPlaces(data, perSegment) < std::max(kLeastLeafPlaces, kept)) ++perSegment;
  data.SetInt32(TREE_LEAF_PER_SEGMENT, perSegment);
  data.SetFloat(TREE_LEAF_REDUCTION, std::clamp(1.0 - kept / LeafPlaces(data, perSegment), 0.0, 1.0));
}

}  // namespace

void ScaleTreeLengths(host::BaseContainer& data, double factor) {
  for (std::int32_t id : kTreeLengths) Multiply(data, id, factor);
  for (std::int32_t id : kLevelLengths) Multiply(data, id, factor);
  for (std::int32_t id : kLevelRadii) Multiply(data, id, factor);
}

void ShapeAdultTree(host::BaseContainer& data, const sylvanset1::TreeRecipe& recipe) {
  ScaleTreeLengths(data, recipe.scale);
  data.SetInt32(TREE_SEED, recipe.seed);
  data.SetInt32(TREE_LEVEL_COUNT, recipe.levels);
  // Leaves grow from a level the tree has, and the level shown for editing is one it has.
  data.SetInt32(TREE_LEAF_START_LEVEL, std::min(data.GetInt32(TREE_LEAF_START_LEVEL), recipe.levels));
  data.SetInt32(TREE_EDIT_LEVEL, std::min(data.GetInt32(TREE_EDIT_LEVEL), recipe.levels));
  data.SetInt32(TREE_TRUNK_CHILD_COUNT, recipe.trunkBranches);
  data.SetInt32(TREE_LEVEL1_CHILD_COUNT, recipe.branchChildren);
  data.SetInt32(TREE_LEVEL2_CHILD_COUNT, recipe.twigChildren);
  data.SetFloat(TREE_TRUNK_CHILD_START, recipe.crownStart);
  data.SetFloat(TREE_LEVEL1_ANGLE, recipe.branchAngle);
  Multiply(data, TREE_LEAF_SIZE, recipe.leafScale);
  Multiply(data, TREE_TRUNK_NOISE_AMOUNT, recipe.barkNoise);

  // A preset file holds no curves, so a pack tree has the new object's level curve, a ramp from zero:
  // used, it would sweep the main branches at no radius and leave the crown hanging in the air.
  data.SetBool(TREE_USE_LEVEL_CURVE, false);
  data.SetInt32(TREE_TRUNK_RENDER_DETAIL, 1);
  data.SetInt32(TREE_BRANCH_RENDER_DETAIL, 1);
  data.SetInt32(TREE_TRUNK_SIDES, kAdultTrunkSides);
  SetTrunkSegments(data, kAdultTrunkSegments);
  data.SetInt32(TREE_BRANCH_SIDES, kAdultBranchSides);
  SetBranchSegments(data, kAdultBranchSegments);
  SetKeptLeavesPerBranch(data, recipe.leafDensity * std::max(data.GetInt32(TREE_BRANCH_SEGMENTS) -
                                                                 data.GetInt32(TREE_LEAF_BASE_GAP), 1));
  data.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, kAdultLeafWidthSegments);
  data.SetInt32(TREE_LEAF_LENGTH_SEGMENTS, kAdultLeafLengthSegments);
}

void FitLeafCardsToImage(host::BaseContainer& data) {
  data.SetFloat(TREE_LEAF_SHAPE_AMOUNT, 0.0);
  data.SetFloat(TREE_LEAF_WIDTH, data.GetFloat(TREE_LEAF_LENGTH));
  Multiply(data, TREE_LEAF_SIZE, kImageLeafGrowth);
  data.SetFloat(TREE_LEAF_ANGLE, std::max(data.GetFloat(TREE_LEAF_ANGLE), kLeastImageLeafAngle));
  data.SetBool(TREE_LEAF_ALTERNATE, false);
  data.SetFloat(TREE_LEAF_NOISE_AMOUNT, std::min(data.GetFloat(TREE_LEAF_NOISE_AMOUNT), kMostImageLeafNoise));
}

void MakeYoungTree(host::BaseContainer& data) {
  ScaleTreeLengths(data, kYoungSize);
  Multiply(data, TREE_TRUNK_RADIUS, kYoungThickness);
  for (std::int32_t id : kLevelRadii) Multiply(data, id, kYoungThickness);
  data.SetInt32(TREE_TRUNK_CHILD_COUNT, Fewer(data.GetInt32(TREE_TRUNK_CHILD_COUNT), kYoungBranching, 2));
  data.SetInt32(TREE_LEVEL1_CHILD_COUNT, Fewer(data.GetInt32(TREE_LEVEL1_CHILD_COUNT), kYoungBranching, 1));
  Multiply(data, TREE_LEAF_SIZE, kYoungLeafSize);
  Multiply(data, TREE_LEVEL1_LENGTH, kYoungReach);
}

void MakeLowPolyTree(host::BaseContainer& data, const sylvanset1::TreeRecipe& recipe, bool leafCardsFitImage) {
  data.SetInt32(TREE_TRUNK_SIDES, std::min(data.GetInt32(TREE_TRUNK_SIDES), kLowTrunkSides));
  SetTrunkSegments(data, std::max(kLowMinSegments, data.GetInt32(TREE_TRUNK_SEGMENTS) / kLowTrunkSegmentDivisor));
  data.SetInt32(TREE_BRANCH_SIDES, std::min(data.GetInt32(TREE_BRANCH_SIDES), kLowBranchSides));
  const double keptLeaves = KeptLeavesPerBranch(data) * (recipe.leavesAreTheCrown ? kLowCrownLeafShare : kLowLeafShare);
  SetBranchSegments(data, std::max(kLowMinSegments, data.GetInt32(TREE_BRANCH_SEGMENTS) / kLowBranchSegmentDivisor));
  SetKeptLeavesPerBranch(data, keptLeaves);
  data.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, 1);
  data.SetInt32(TREE_LEAF_LENGTH_SEGMENTS, 1);
  if (!recipe.leavesAreTheCrown) Multiply(data, TREE_LEAF_SIZE, leafCardsFitImage ? kLowImageLeafSize : kLowLeafSize);
}

}  // namespace packpresets
