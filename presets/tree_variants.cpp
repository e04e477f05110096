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

constexpr std::int32_t kLowTrunkSides = 6;
constexpr std::int32_t kLowTrunkSegmentDivisor = 4;
constexpr std::int32_t kLowBranchSides = 3;
constexpr std::int32_t kLowBranchSegmentDivisor = 3;
constexpr std::int32_t kLowMinSegments = 3;
constexpr double kLowLeafSize = 1.5;

void Multiply(host::BaseContainer& data, std::int32_t id, double factor) {
  data.SetFloat(id, data.GetFloat(id) * factor);
}

std::int32_t Fewer(std::int32_t count, double factor, std::int32_t least) {
  return std::max(least, static_cast<std::int32_t>(std::lround(count * factor)));
}

// Sets the branch segments, keeping the leafless stretch at the base of each branch the same share of it.
void SetBranchSegments(host::BaseContainer& data, std::int32_t segments) {
  const std::int32_t before = std::max(data.GetInt32(TREE_BRANCH_SEGMENTS), 1);
  const double share = static_cast<double>(segments) / before;
  data.SetInt32(TREE_LEAF_BASE_GAP, static_cast<std::int32_t>(std::lround(data.GetInt32(TREE_LEAF_BASE_GAP) * share)));
  data.SetInt32(TREE_BRANCH_SEGMENTS, segments);
}

}  // namespace

void ScaleTreeLengths(host::BaseContainer& data, double factor) {
  for (std::int32_t id : kTreeLengths) Multiply(data, id, factor);
  for (std::int32_t id : kLevelLengths) Multiply(data, id, factor);
  for (std::int32_t id : kLevelRadii) Multiply(data, id, factor);
}

void ShapeAdultTree(host::BaseContainer& data, const TreeRecipe& recipe) {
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
  data.SetInt32(TREE_LEAF_PER_SEGMENT, recipe.leavesPerSegment);
  Multiply(data, TREE_TRUNK_NOISE_AMOUNT, recipe.barkNoise);

  data.SetInt32(TREE_TRUNK_RENDER_DETAIL, 1);
  data.SetInt32(TREE_BRANCH_RENDER_DETAIL, 1);
  data.SetInt32(TREE_TRUNK_SIDES, kAdultTrunkSides);
  data.SetInt32(TREE_TRUNK_SEGMENTS, kAdultTrunkSegments);
  data.SetInt32(TREE_BRANCH_SIDES, kAdultBranchSides);
  SetBranchSegments(data, kAdultBranchSegments);
  data.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, kAdultLeafWidthSegments);
  data.SetInt32(TREE_LEAF_LENGTH_SEGMENTS, kAdultLeafLengthSegments);
}

void MakeYoungTree(host::BaseContainer& data) {
  ScaleTreeLengths(data, kYoungSize);
  Multiply(data, TREE_TRUNK_RADIUS, kYoungThickness);
  for (std::int32_t id : kLevelRadii) Multiply(data, id, kYoungThickness);
  data.SetInt32(TREE_TRUNK_CHILD_COUNT, Fewer(data.GetInt32(TREE_TRUNK_CHILD_COUNT), kYoungBranching, 2));
  data.SetInt32(TREE_LEVEL1_CHILD_COUNT, Fewer(data.GetInt32(TREE_LEVEL1_CHILD_COUNT), kYoungBranching, 1));
  Multiply(data, TREE_LEAF_SIZE, kYoungLeafSize);
}

void MakeLowPolyTree(host::BaseContainer& data) {
  data.SetInt32(TREE_TRUNK_SIDES, std::min(data.GetInt32(TREE_TRUNK_SIDES), kLowTrunkSides));
  data.SetInt32(TREE_TRUNK_SEGMENTS,
                std::max(kLowMinSegments, data.GetInt32(TREE_TRUNK_SEGMENTS) / kLowTrunkSegmentDivisor));
  data.SetInt32(TREE_BRANCH_SIDES, std::min(data.GetInt32(TREE_BRANCH_SIDES), kLowBranchSides));
  SetBranchSegments(data, std::max(kLowMinSegments, data.GetInt32(TREE_BRANCH_SEGMENTS) / kLowBranchSegmentDivisor));
  data.SetInt32(TREE_LEAF_WIDTH_SEGMENTS, 1);
  data.SetInt32(TREE_LEAF_LENGTH_SEGMENTS, 1);
  Multiply(data, TREE_LEAF_SIZE, kLowLeafSize);
}

}  // namespace packpresets
