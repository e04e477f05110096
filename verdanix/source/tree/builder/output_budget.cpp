/*
 * Predicts how many points and polygons a tree would take before it is built, and words a refusal
 * when that passes the output budget. The estimate first replays the branch counts level by level,
 * then derives tube and leaf sizes from them. The refusal compares the three parts, picks the one
 * that fills most of the budget and names one setting behind it. Counts are kept as doubles, so
 * huge products grow large instead of overflowing an integer.
 */
#include "tree/builder/output_budget.h"

#include <algorithm>
#include <array>
#include <climits>
#include <span>

#include "shared/param_rows.h"
#include "tree/tree_param_table.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

// Settings that size each part, the ones a user is likeliest to have raised first.
constexpr std::array<std::int32_t, 3> kTrunkSizeSettings = {TREE_TRUNK_RENDER_DETAIL, TREE_TRUNK_SEGMENTS,
                                                             TREE_TRUNK_SIDES};
constexpr std::array<std::int32_t, 14> kBranchSizeSettings = {
    TREE_BRANCH_RENDER_DETAIL, TREE_BRANCH_SEGMENTS,    TREE_BRANCH_SIDES,       TREE_TRUNK_CHILD_COUNT,
    TREE_EXTRA_CHILD_COUNT,    TREE_LEVEL1_CHILD_COUNT, TREE_LEVEL2_CHILD_COUNT, TREE_LEVEL3_CHILD_COUNT,
    TREE_LEVEL4_CHILD_COUNT,   TREE_LEVEL5_CHILD_COUNT, TREE_LEVEL6_CHILD_COUNT, TREE_LEVEL7_CHILD_COUNT,
    TREE_LEVEL_COUNT,          TREE_EDIT_LEVEL};
constexpr std::array<std::int32_t, 3> kLeafSizeSettings = {TREE_LEAF_PER_SEGMENT, TREE_LEAF_LENGTH_SEGMENTS,
                                                            TREE_LEAF_WIDTH_SEGMENTS};

// The branch count of every level the loop would grow, with its ceilings: a level that would pass them
// has no branches, and neither has any level after it.
std::array<double, kMaxGrownLevels> LevelBranchCounts(const BuilderSettings& settings, const BuildStart& start) {
  // Starts at zero, so every level after an early stop reads as having no branches.
  std::array<double, kMaxGrownLevels> counts{};
  if (!start.buildBranches) return counts;
  const double points = start.branchPointCount;
  double branches = std::max(start.levelOneBranchCount, 0);
  double branchesSoFar = 0.0;
  std::int64_t childCount = 0;
  for (std::int32_t lv = 0; lv < start.grownLevels; ++lv) {
    // The ceilings apply to the running total of all levels, not to one level alone.
    if (branches <= 0.0 || branchesSoFar + branches > static_cast<double>(kMaxTreeBranches) ||
        (branchesSoFar + branches) * points > static_cast<double>(kMaxTreeBranchPoints)) {
      break;
    }
    counts[static_cast<std::size_t>(lv)] = branches;
    branchesSoFar += branches;
    // Levels beyond the settings carry the previous level's adjusted count, which is adjusted again.
    if (lv < kSettingsLevelCount) childCount = settings.levels[static_cast<std::size_t>(lv)].childCount;
    // With a last settings count of 5 and an extra count of 2, that level uses 7, the next 9 and
    // the one after 11.
    childCount = std::clamp<std::int64_t>(childCount + settings.allLevels.extraChildCount, INT32_MIN, INT32_MAX);
    branches = childCount > 0 ? branches * static_cast<double>(childCount) : 0.0;
  }
  return counts;
}

// The larger share of the two budgets; above 1 the part alone is too big.
double Ratio(const OutputSize& size) {
  return std::max(size.points / static_cast<double>(kMaxTreeOutputPoints),
                  size.polygons / static_cast<double>(kMaxTreeOutputPolygons));
}

// The setting of `ids` whose value lies furthest above its default.
std::int32_t FurthestRaised(std::span<const std::int32_t> ids, const host::BaseContainer& data) {
  return FurthestAboveDefault(ids, data, FindTreeParam,
                              [](const host::BaseContainer& d, std::int32_t id) { return d.GetFloat(id); });
}

// How far the setting `id` lies above its default, as FurthestAboveDefault measures it.
double RaisedBy(std::int32_t id, const host::BaseContainer& data) {
  // Defaults below 1 divide as 1, which avoids a division by zero: 6 over a default of 2 gives 3,
  // 6 over a default of 0 gives 6.
  const TreeParam* param = FindTreeParam(id);
  return data.GetFloat(id) / (param != nullptr ? std::max(param->value.x, 1.0) : 1.0);
}

}  // namespace

OutputEstimate EstimateTreeOutput(const BuilderSettings& settings, const MeshSettings& mesh, const BuildStart& start) {
  OutputEstimate e;
  const double rings = start.trunkPointCount;
  const double trunkSides = start.trunkSides;
  e.trunk = {rings * trunkSides, rings * trunkSides};

  const std::array<double, kMaxGrownLevels> counts = LevelBranchCounts(settings, start);
  const std::int32_t P = start.branchPointCount;
  const double sides = start.branchSides;
  double branches = 0.0;
  for (double n : counts) branches += n;
  // Each branch counts one ring of points more than its rings of polygons: 100 branches with P =
  // 10 and 6 sides give 6600 points and 6000 polygons.
  e.branches = {branches * (P + 1) * sides, branches * P * sides};

  const LeafSettings& leaf = mesh.leaves;
  if (!leaf.leavesOn || !start.buildBranches) return e;
  const std::int32_t gap = std::clamp(leaf.baseGap, 0, std::max(P - 2, 0));
  const double perSegment = std::max(start.leavesPerSegment, 1);
  // P = 10, a gap of 2 and 3 leaves per segment give 7 * 3 + 1 = 22 anchors per branch.
  const double perBranch = P - 1 - gap > 0 ? (P - 1 - gap) * perSegment + 1.0 : 0.0;
  for (std::int32_t lv = 0; lv < kMaxGrownLevels; ++lv) {
    // The start level is 1-based, so 2 skips only lv 0; widening before the subtraction keeps the
    // smallest 32-bit value from overflowing.
    if (lv >= std::int64_t{leaf.startLevel} - 1) e.leafAnchors += counts[static_cast<std::size_t>(lv)] * perBranch;
  }
  const double rows = leaf.lengthSegments;
  const double cols = leaf.widthSegments;
  // The anchors stay in the estimate even when the leaves have no polygons, and are still checked
  // against the budget.
  if (rows < 1.0 || cols < 1.0) return e;
  // The extra 1 covers rounding up when the interval does not divide the anchors evenly.
  const double kept = e.leafAnchors / std::max(leaf.interval, 1) + 1.0;
  e.leaves = {kept * (rows + 1.0) * (cols + 1.0), kept * rows * cols};
  return e;
}

std::string OutputBudgetRefusal(const OutputEstimate& estimate, const host::BaseContainer& data) {
  const double points = estimate.trunk.points + estimate.branches.points + estimate.leaves.points;
  const double polygons = estimate.trunk.polygons + estimate.branches.polygons + estimate.leaves.polygons;
  // Checked apart from the points, since a large interval can leave few leaves from a huge number
  // of anchors.
  const bool anchorsFit = estimate.leafAnchors <= static_cast<double>(kMaxTreeOutputPoints);
  if (points <= static_cast<double>(kMaxTreeOutputPoints) &&
      polygons <= static_cast<double>(kMaxTreeOutputPolygons) && anchorsFit) {
    return {};
  }
  const double trunk = Ratio(estimate.trunk);
  const double branches = Ratio(estimate.branches);
  const double leaves = std::max(Ratio(estimate.leaves), estimate.leafAnchors / kMaxTreeOutputPoints);
  std::int32_t id = 0;
  if (leaves >= trunk && leaves >= branches) {
    // Leaves grow with the branches too: the leaf or branch setting raised furthest is named, a leaf
    // setting only when it is above its default.
    id = FurthestRaised(kLeafSizeSettings, data);
    const std::int32_t branch = FurthestRaised(kBranchSizeSettings, data);
    // A leaf setting at twice its default loses to a branch setting at three times; on a tie the
    // leaf setting stays.
    if (RaisedBy(id, data) <= 1.0 || RaisedBy(branch, data) > RaisedBy(id, data)) id = branch;
  } else {
    id = branches >= trunk ? FurthestRaised(kBranchSizeSettings, data) : FurthestRaised(kTrunkSizeSettings, data);
  }
  const TreeParam* param = FindTreeParam(id);
  const std::string name = param != nullptr ? std::string(param->name) : std::to_string(id);
  // Takes the larger of points and anchors, so the message shows a count over the budget even when
  // only the anchors pass it.
  return "Verdanix: the tree would need " + BudgetCountText(std::max(points, estimate.leafAnchors)) + " points and " +
         BudgetCountText(polygons) + " polygons, beyond the budget of " + BudgetCountText(kMaxTreeOutputPoints) +
         " each; nothing is built (" + name + " is " + BudgetCountText(data.GetFloat(id)) + ")";
}

}  // namespace verdanix
