/*
 * Scatters copies of the listed fruit objects over the points the last build stored in
 * tree.lastBuild. PlaceTreeFruits can first thin those points to the branch tips, then draws a
 * random order of them and gives the leading points of that order a turned and scaled copy each.
 * One seeded generator feeds first the order and then the variation of each fruit, so adding or
 * moving a draw changes the look of existing trees.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "host/plugin_objects.h"
#include "seeded_random.h"
#include "shapeworks_client.h"
#include "shared/builder_operations.h"
#include "tree/tree_attachment_placement.h"
#include "tree/tree_attachments.h"
#include "tree/tree_branch_points.h"
#include "tree/tree_copy_budget.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr const char* kInvalidFruitAttachment = "Verdanix: Invalid Fruit Attachment";

bool FruitsEnabled(const host::BaseContainer& data) {
  return data.GetBool(TREE_FRUITS_ON) && data.GetBool(TREE_BUILD_GEOMETRY) && data.GetBool(TREE_BUILD_ALLOWED);
}

// Keeps only the last point of every branch.
void KeepBranchTips(Verdanix& tree, std::int64_t perBranch) {
  host::VectorArray points;
  host::MatrixArray frames;
  const std::int64_t count = std::min(tree.lastBuild.fruitPoints.Count(), tree.lastBuild.fruitFrames.Count());
  for (std::int64_t j = 0; j < count; ++j) {
    // With 4 points to a branch, indices 3, 7 and 11 stay. perBranch is the divisor, so it must be
    // at least 1.
    if (j % perBranch != perBranch - 1) continue;
    // Without memory for the tips there are no fruit points (and the build ends as out of memory).
    if (!points.Append(tree.lastBuild.fruitPoints[j]) || !frames.Append(tree.lastBuild.fruitFrames[j])) {
      points.Clear();
      frames.Clear();
      break;
    }
  }
  tree.lastBuild.fruitPoints = std::move(points);
  tree.lastBuild.fruitFrames = std::move(frames);
}

// The indices 0 .. n − 1 still to be drawn, in ascending order, with the j-th of them found and removed
// in logarithmic time (a Fenwick tree of 0/1 counts), so that large fruit sets stay quick to order.
class RemainingIndices {
 public:
  explicit RemainingIndices(std::int64_t n) : counts_(static_cast<std::size_t>(n) + 1, 0), left_(n) {
    for (std::int64_t i = 1; i <= n; ++i) {
      counts_[static_cast<std::size_t>(i)] += 1;
      // Each node passes its total on to the next node that covers it, so one pass fills the tree:
      // for n = 4 the counts become 1, 2, 1, 4.
      const std::int64_t parent = i + (i & -i);
      if (parent <= n) counts_[static_cast<std::size_t>(parent)] += counts_[static_cast<std::size_t>(i)];
    }
  }
  std::int64_t Count() const { return left_; }
  // Takes the `j`-th remaining index (0-based, j < Count()).
  std::int64_t Take(std::int64_t j) {
    const auto n = static_cast<std::int64_t>(counts_.size()) - 1;
    std::int64_t position = 0;
    std::int64_t step = 1;
    while (step * 2 <= n) step *= 2;
    // Steps over each block that holds at most j remaining indices. With n = 4 untouched and j =
    // 2, block 4 is too large, block 2 is stepped over and j drops to 0, then node 3 stops the
    // descent, so index 2 is taken.
    for (; step > 0; step /= 2) {
      const std::int64_t next = position + step;
      if (next <= n && counts_[static_cast<std::size_t>(next)] <= j) {
        j -= counts_[static_cast<std::size_t>(next)];
        position = next;
      }
    }
    for (std::int64_t i = position + 1; i <= n; i += i & -i) counts_[static_cast<std::size_t>(i)] -= 1;
    --left_;
    return position;
  }

 private:
  std::vector<std::int64_t> counts_;
  std::int64_t left_;
};

// A permutation of 0 .. m − 1: each draw u takes the trunc(u × left)-th of the indices still left.
std::vector<std::int64_t> DrawFruitOrder(std::int64_t m, shapeworks::SeededRandom& random) {
  RemainingIndices left(m);
  std::vector<std::int64_t> order;
  order.reserve(static_cast<std::size_t>(m));
  while (left.Count() > 0) {
    const double u = random.Uniform();
    // The upper bound keeps j valid should the product reach the count. With five indices left, u
    // = 0.5 takes index 2; a second 0.5 gives j = 2 among 0, 1, 3, 4 and takes index 3.
    const auto j = std::min(static_cast<std::int64_t>(u * static_cast<double>(left.Count())), left.Count() - 1);
    order.push_back(left.Take(j));
  }
  return order;
}

// The whole-number part of the fruit count, at least 0 and at most `available`.
std::int64_t FruitCount(double setting, std::int64_t available) {
  // The negated test also turns NaN into 0. The cap at 1e18 below keeps the conversion within 64
  // bits. A setting of 12.7 gives 12, or 8 when only 8 points are available.
  if (!(setting > 0.0)) return 0;
  return std::min<std::int64_t>(static_cast<std::int64_t>(std::min(std::trunc(setting), 1e18)), available);
}

}  // namespace

void PlaceTreeFruits(Verdanix& tree, const host::BaseObject& op, host::BaseObject& result, CopyBudget& budget) {
  const host::BaseContainer& data = op.Data();
  const host::InExcludeData* list = AttachmentList(data, TREE_FRUIT_OBJECTS);
  if (!FruitsEnabled(data) || list == nullptr || list->Count() == 0) return;
  if (data.GetBool(TREE_FRUIT_TIPS_ONLY)) KeepBranchTips(tree, PointsPerStoredBranch(tree, data));

  const std::int64_t m = std::min(tree.lastBuild.fruitPoints.Count(), tree.lastBuild.fruitFrames.Count());
  const std::int64_t count = FruitCount(data.GetFloat(TREE_FRUIT_COUNT), m);
  shapeworks::SeededRandom random;
  random.Seed(data.GetInt32(TREE_FRUIT_SEED));
  // The order covers all m points, not just the fruits wanted, so the draws in the loop start at
  // the same place in the sequence whatever the fruit count.
  const std::vector<std::int64_t> order = DrawFruitOrder(m, random);

  const host::FloatArray sizes =
      GrowthSizes(data.GetFloat(TREE_FRUIT_GROWTH), static_cast<std::int32_t>(m), data.GetInt32(TREE_FRUIT_SEED));
  if (sizes.Count() < count) return;

  const double overallScale = data.GetFloat(TREE_PRESET_SCALE) * data.GetFloat(TREE_SCALE);
  const double offset = data.GetFloat(TREE_FRUIT_OFFSET);
  for (std::int64_t i = 0; i < count; ++i) {
    const ListEntry entry = CheckedListEntry(*list, i, op, kInvalidFruitAttachment);
    tree.Watched(TreeInput::kFruits).object = entry.object;
    // A refused entry ends the pass and leaves the fruits placed so far; a missing one only loses
    // its turn, and is tested before the budget dereferences the object.
    if (entry.check == AttachmentCheck::Refused) return;
    if (entry.check == AttachmentCheck::Missing || !budget.Take(*entry.object, TREE_FRUIT_COUNT)) continue;
    std::unique_ptr<host::BaseObject> copy = host::CopyObject(*entry.object);
    if (!copy) continue;

    // One draw drives both rotation and size, and a skipped turn uses none.
    const double u = random.Uniform();
    const host::Matrix rotation =
        RandomAttachmentRotation(u, data.GetVector(TREE_FRUIT_ROTATION), data.GetVector(TREE_FRUIT_ROTATION_RANDOM));
    const std::int64_t point = order[static_cast<std::size_t>(i)];
    host::Matrix blended = shapeworks::BlendMatrix(tree.lastBuild.fruitFrames[point] * rotation, rotation,
                                                   data.GetFloat(TREE_FRUIT_ORIENTATION_BLEND));
    blended.offset = {};
    const host::Vector lift =
        data.GetBool(TREE_FRUIT_OFFSET_WORLD) ? host::Vector{0.0, offset, 0.0} : blended.yAxis * offset;
    // Only the point is scaled, the lift is not: a point at height 100 with overall scale 2 and a
    // world offset of 5 ends at 205.
    blended.offset = tree.lastBuild.fruitPoints[point] * overallScale + lift;
    // TREE_PRESET_SCALE moves the points but has no part in the size of a copy.
    const double f = data.GetFloat(TREE_SCALE) * data.GetFloat(TREE_FRUIT_SCALE) *
                     shapeworks::Lerp(1.0, u, data.GetFloat(TREE_FRUIT_SCALE_RANDOM)) * sizes[i];
    PlaceCopy(std::move(copy), blended * ScaleMatrix(f, f, f), result);
  }
}

}  // namespace verdanix
