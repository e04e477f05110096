/*
 * Decorates a built trunk mesh with copies of linked objects, block by block: two list-driven
 * groups on its polygons, two single objects on skeleton points, then the fruits. The trunk grid
 * is read once from the settings, while positions come from the mesh and the directions, profile
 * and skeleton of the last build, so the build must be stored before this runs. All blocks draw on
 * one copy budget, whose refusal line is the result. A refused attachment ends its own block and
 * leaves the others to run.
 */
#include "tree/tree_attachments.h"

#include <algorithm>
#include <vector>

#include "host/document.h"
#include "host/plugin_objects.h"
#include "seeded_random.h"
#include "shapeworks_client.h"
#include "shared/builder_operations.h"
#include "tree/builder/build_start.h"
#include "tree/builder/output_budget.h"
#include "tree/tree_attachment_placement.h"
#include "tree/tree_copy_budget.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr const char* kInvalidAttachment = "Verdanix: Invalid Attachment";
constexpr double kUprightLimit = 0.999;
constexpr double kUprightNudge = 0.1;

// The trunk mesh's layout as the attachment blocks see it.
struct TrunkGrid {
  std::int64_t sides = 0;     // S
  std::int64_t rings = 0;     // R
  std::int64_t detail = 0;    // k
  std::int64_t total = 0;     // S × R
  double overallScale = 0.0;  // g
  double sizeFactor = 0.0;    // s0
};

// A count of the trunk grid: the product of two settings, formed in 64 bits and held to the limits the
// builder holds the trunk mesh to, so that settings far beyond them neither wrap nor describe a mesh the
// builder never makes.
std::int64_t HeldGridCount(std::int32_t setting, std::int32_t detail, std::int32_t limit) {
  // A setting of 100000 with detail 100000 gives 10000000000, which 32 bits cannot hold; here it
  // is formed exactly and then cut to the limit. Negative products become 0.
  return std::clamp<std::int64_t>(std::int64_t{setting} * detail, 0, limit);
}

TrunkGrid ReadTrunkGrid(const host::BaseContainer& data) {
  TrunkGrid grid;
  const std::int32_t detail = data.GetInt32(TREE_TRUNK_RENDER_DETAIL);
  // Stored as set, without a limit, so code that divides by it has to check that it is positive
  // first.
  grid.detail = detail;
  grid.sides = HeldGridCount(data.GetInt32(TREE_TRUNK_SIDES), detail, kMaxTubeSides);
  grid.rings = HeldGridCount(data.GetInt32(TREE_TRUNK_SEGMENTS), detail, kMaxPolylinePoints);
  grid.total = grid.sides * grid.rings;
  grid.overallScale = data.GetFloat(TREE_PRESET_SCALE) * data.GetFloat(TREE_SCALE);
  grid.sizeFactor = data.GetFloat(TREE_SCALE);
  return grid;
}

double ProfileAt(const Verdanix& tree, std::int64_t row) {
  // Rows past the sampled profile count as full width, which leaves sizes and offsets unchanged.
  return row < tree.lastBuild.trunkProfile.Count() ? tree.lastBuild.trunkProfile[row] : 1.0;
}

host::Matrix WithOffset(host::Matrix m, const host::Vector& offset) {
  m.offset = offset;
  return m;
}

// 0, 1, .., count - 1; shorter when the array cannot grow.
host::IntArray PlainIndexList(std::int32_t count) {
  host::IntArray list;
  (void)list.Reserve(count);
  for (std::int32_t i = 0; i < count; ++i) {
    // A failed append ends the list early; the caller notices by comparing its count with the one
    // it asked for.
    if (!list.Append(i)) break;
  }
  return list;
}

// Group A: the polygons that carry an object and their matrices, in polygon order.
std::vector<host::Matrix> GroupAMatrices(const Verdanix& tree, const host::BaseContainer& data, const TrunkGrid& grid,
                                         const host::PolygonObject& result) {
  std::vector<host::Matrix> matrices;
  // A grid beyond the output budget is not the mesh the builder made (it clamps its counts): nothing to place.
  if (grid.total <= 0 || grid.detail <= 0 || grid.total > kMaxTreeOutputPolygons) return matrices;
  const std::int32_t seed = data.GetInt32(TREE_ATTACH_SEED);
  // The budget test above has already bounded the total, so narrowing it is done only after that
  // test.
  const auto total = static_cast<std::int32_t>(grid.total);
  host::IntArray order = PlainIndexList(total);
  shapeworks::ShuffleIndices(order, seed);
  const host::FloatArray sizes = GrowthSizes(data.GetFloat(TREE_ATTACH_A_GROWTH), total, seed);
  // The loop indexes both arrays by polygon number, so a list cut short by a failed allocation
  // means placing nothing rather than reading past its end.
  if (order.Count() < total || sizes.Count() < total) return matrices;

  shapeworks::SeededRandom random;
  random.Seed(seed);
  const double density = data.GetFloat(TREE_ATTACH_A_DENSITY);
  const double heightMin = data.GetFloat(TREE_ATTACH_A_HEIGHT_MIN);
  const double heightMax = data.GetFloat(TREE_ATTACH_A_HEIGHT_MAX);
  const std::int32_t polygonCount = result.GetPolygonCount();
  // Polygon 0 never carries an object, and the mesh's own polygon count caps the loop in case the
  // mesh is smaller than the grid.
  for (std::int32_t p = 1; p < std::min(total, polygonCount); ++p) {
    // Polygons run round the trunk ring by ring: with 8 sides, polygon 19 lies in row 2, column 3.
    const auto row = static_cast<std::int32_t>(p / grid.sides);
    const auto column = static_cast<std::int32_t>(p % grid.sides);
    // The shuffled number acts as a fixed lottery ticket per polygon. With a total of 100 and
    // density 0.25 the threshold is 0.75, so ticket 80 passes and ticket 60 does not. Raising the
    // density therefore adds polygons and keeps those already chosen. The negated test also skips
    // a density that is not a number.
    if (!(1.0 - density <= static_cast<float>(order[p]) / static_cast<float>(total))) continue;
    // Keeps polygons at the corners of the undetailed grid: with detail 2, only even rows and
    // columns remain.
    if (column % grid.detail != 0 || row % grid.detail != 0) continue;
    const float height = static_cast<float>(row) / static_cast<float>(grid.rings);
    if (!(heightMin <= height && height <= heightMax)) continue;
    if (row >= tree.lastBuild.trunkDirections.Count()) continue;

    const PolygonFrame surface = PolygonCentreAndNormal(result, p);
    // Drawn only after every filter has passed, so a polygon that is skipped uses up no number.
    // Moving this line would change the turn and size of later copies. The same u sets both turn
    // and size.
    const double u = random.Uniform();
    const host::Matrix frame = shapeworks::MatrixFromDirection(surface.normal, tree.lastBuild.trunkDirections[row]) *
                               RandomAttachmentRotation(u, data.GetVector(TREE_ATTACH_A_ROTATION),
                                                        data.GetVector(TREE_ATTACH_A_ROTATION_RANDOM));
    const double profile = ProfileAt(tree, row);
    // Each Lerp fades one influence in from a neutral factor of 1. With a random amount of 0.5 and
    // u = 0.4, the second factor is 1 + (0.4 - 1) * 0.5 = 0.7. The growth size is looked up by
    // polygon number, not by copy number.
    const double f = grid.sizeFactor * data.GetFloat(TREE_ATTACH_A_SCALE) *
                     shapeworks::Lerp(1.0, u, data.GetFloat(TREE_ATTACH_A_SCALE_RANDOM)) * sizes[p] *
                     shapeworks::Lerp(1.0, profile, data.GetFloat(TREE_ATTACH_A_SCALE_BY_PROFILE));
    // The distance along the frame's y axis shrinks with the trunk profile, so copies follow a
    // thinner trunk; group B uses the plain distance.
    const host::Vector offset = surface.centre + frame.yAxis * (data.GetFloat(TREE_ATTACH_A_OFFSET) * profile);
    host::Matrix m = WithOffset(frame, offset) * ScaleMatrix(f, f * data.GetFloat(TREE_ATTACH_A_SCALE_Y), f);
    // Every other pivot mode adds a half-unit shift along y, multiplied in after the scale matrix.
    if (data.GetInt32(TREE_ATTACH_A_PIVOT_MODE) != TREE_ATTACH_A_PIVOT_AT_BASE) {
      m = m * WithOffset(host::Matrix{}, {0.0, 0.5, 0.0});
    }
    matrices.push_back(m);
  }
  return matrices;
}

void PlaceGroupA(Verdanix& tree, const host::BaseObject& op, const TrunkGrid& grid, host::PolygonObject& result,
                 CopyBudget& budget) {
  const host::BaseContainer& data = op.Data();
  const host::InExcludeData* list = AttachmentList(data, TREE_ATTACH_A_OBJECTS);
  if (!data.GetBool(TREE_ATTACH_A_ON) || list == nullptr || list->Count() == 0) return;
  const std::vector<host::Matrix> matrices = GroupAMatrices(tree, data, grid, result);
  for (std::size_t i = 0; i < matrices.size(); ++i) {
    // The entry is chosen by the position among the kept matrices, not by polygon number: with two
    // entries, the third matrix gets entry 0 again.
    const ListEntry entry = CheckedListEntry(*list, static_cast<std::int64_t>(i), op, kInvalidAttachment);
    // Recorded before the check, so it ends up as the last entry examined, even one that was
    // refused or did not resolve.
    tree.Watched(TreeInput::kAttachA).object = entry.object;
    if (entry.check == AttachmentCheck::Refused) return;
    // The usable test comes first because a missing entry has no object to count. A copy past the
    // budget is not made, but the loop goes on so that the budget can total what the whole block
    // needs. A skipped entry leaves its matrix unused.
    if (entry.check == AttachmentCheck::Usable && budget.Take(*entry.object, TREE_ATTACH_A_DENSITY)) {
      PlaceCopy(host::CopyObject(*entry.object), matrices[i], result);
    }
  }
}

void PlaceGroupB(Verdanix& tree, const host::BaseObject& op, const TrunkGrid& grid, host::PolygonObject& result,
                 CopyBudget& budget) {
  const host::BaseContainer& data = op.Data();
  const host::InExcludeData* list = AttachmentList(data, TREE_ATTACH_B_OBJECTS);
  if (!data.GetBool(TREE_ATTACH_B_ON) || list == nullptr || list->Count() == 0) return;
  // The smallest of three limits, never negative: 3 rings on 12 sides give 36, and a maximum count
  // of 20 cuts that to 20. The polygon count keeps q a valid polygon index and lets n fit the
  // 32-bit casts.
  const std::int64_t n = std::max<std::int64_t>(
      0, std::min({std::int64_t{data.GetInt32(TREE_ATTACH_B_RINGS)} * grid.sides,
                   std::int64_t{data.GetInt32(TREE_ATTACH_B_MAX_COUNT)}, std::int64_t{result.GetPolygonCount()}}));
  host::FloatArray sizes =
      shapeworks::SegmentFractions(data.GetFloat(TREE_ATTACH_B_GROWTH), static_cast<std::int32_t>(n));
  // Mixes the sizes so that they do not follow the polygon order round the trunk.
  ShuffleValues(sizes, data.GetInt32(TREE_ATTACH_SEED));
  if (sizes.Count() < n) return;

  shapeworks::SeededRandom random;
  random.Seed(data.GetInt32(TREE_ATTACH_SEED));
  for (std::int64_t q = 0; q < n; ++q) {
    const ListEntry entry = CheckedListEntry(*list, q, op, kInvalidAttachment);
    tree.Watched(TreeInput::kAttachB).object = entry.object;
    if (entry.check == AttachmentCheck::Refused) return;
    // Leaving before the draw means a skipped entry uses no random number here, unlike in group A,
    // where the draws are finished before entries are looked at.
    if (entry.check == AttachmentCheck::Missing || !budget.Take(*entry.object, TREE_ATTACH_B_MAX_COUNT)) continue;
    // Copy q sits on polygon q, so the block fills the mesh from its first polygon without gaps,
    // apart from skipped entries.
    const PolygonFrame surface = PolygonCentreAndNormal(result, static_cast<std::int32_t>(q));
    const double u = random.Uniform();
    const host::Matrix frame = shapeworks::MatrixFromDirection(surface.normal, {0.0, 1.0, 0.0}) *
                               RandomAttachmentRotation(u, data.GetVector(TREE_ATTACH_B_ROTATION),
                                                        data.GetVector(TREE_ATTACH_B_ROTATION_RANDOM));
    const double f = grid.sizeFactor * data.GetFloat(TREE_ATTACH_B_SCALE) *
                     shapeworks::Lerp(1.0, u, data.GetFloat(TREE_ATTACH_B_SCALE_RANDOM)) * sizes[q];
    const host::Vector offset = surface.centre + frame.yAxis * data.GetFloat(TREE_ATTACH_B_OFFSET);
    PlaceCopy(host::CopyObject(*entry.object), WithOffset(frame, offset) * ScaleMatrix(f, f, f), result);
  }
}

// The side direction the top and trunk objects turn about, from the trunk's first direction.
host::Vector TrunkSideReference(const Verdanix& tree) {
  // Takes the second point's direction, or straight up when the build holds fewer than two.
  host::Vector d =
      tree.lastBuild.trunkDirections.Count() > 1 ? tree.lastBuild.trunkDirections[1] : host::Vector{0.0, 1.0, 0.0};
  // A nearly upright trunk is almost parallel to the up axis, and their cross product would have
  // next to no length to normalise. For (0, 1, 0) the nudge gives (0, 1, 0.1), whose cross product
  // (-0.1, 0, 0) normalises to (-1, 0, 0).
  if (d.y > kUprightLimit) d.z += kUprightNudge;
  return Normalised(host::Cross(d, {0.0, 1.0, 0.0}));
}

// Holds setting ids rather than values, so that one function can serve both the top and the trunk
// object.
struct SingleAttachment {
  std::int32_t enable;
  std::int32_t object;
  std::int32_t rotation;
  std::int32_t scale;
};

// Places one linked object on skeleton point `point`. `examined` receives the resolved link, null
// included, as soon as the block is on; with the block off it keeps its old value.
void PlaceSingle(const Verdanix& tree, const host::BaseObject& op, const TrunkGrid& grid, const SingleAttachment& block,
                 std::int64_t point, host::BaseObject*& examined, host::PolygonObject& result, CopyBudget& budget) {
  const host::BaseContainer& data = op.Data();
  if (!data.GetBool(block.enable)) return;
  const host::BaseDocument* document = op.GetDocument();
  host::BaseObject* linked = document != nullptr ? document->ResolveLink(data.GetLink(block.object)) : nullptr;
  examined = linked;
  if (CheckAttachment(linked, op, kInvalidAttachment) != AttachmentCheck::Usable) return;
  // The point is computed from settings, while both arrays come from the build and may be shorter.
  // Testing before the budget is asked keeps a copy that cannot be placed from being counted.
  if (point < 0 || point >= tree.lastBuild.trunkDirections.Count() || point >= tree.lastBuild.trunkSkeleton.Count())
    return;
  if (!budget.Take(*linked, block.object)) return;
  const host::Vector d = tree.lastBuild.trunkDirections[point];
  const host::Vector v = data.GetVector(block.rotation);
  const host::Matrix frame = shapeworks::MatrixFromDirection(d, host::Cross(d, TrunkSideReference(tree))) *
                             host::RotX(shapeworks::DegreesToRadians(v.x)) *
                             host::RotY(shapeworks::DegreesToRadians(v.y)) *
                             host::RotZ(shapeworks::DegreesToRadians(v.z));
  // The size follows TREE_SCALE alone, while the position below is multiplied by the preset scale
  // as well.
  const double f = grid.sizeFactor * data.GetFloat(block.scale);
  PlaceCopy(host::CopyObject(*linked),
            WithOffset(frame, tree.lastBuild.trunkSkeleton[point] * grid.overallScale) * ScaleMatrix(f, f, f), result);
}

}  // namespace

std::string PlaceTreeAttachments(Verdanix& tree, const host::BaseObject& op, host::PolygonObject& result) {
  const host::BaseContainer& data = op.Data();
  const TrunkGrid grid = ReadTrunkGrid(data);
  // Must be set up before any block runs: it counts the children of `result` too, so copies
  // already inserted would be counted twice.
  CopyBudget budget(result);
  // The order of the blocks decides which setting a refusal names, since the budget remembers the
  // first copy that goes past it.
  PlaceGroupA(tree, op, grid, result, budget);
  PlaceGroupB(tree, op, grid, result, budget);
  const std::int32_t segments = data.GetInt32(TREE_TRUNK_SEGMENTS);
  // Counts down from the last ring. With 10 segments and detail 2 there are 20 rings, so a setting
  // of 3 gives point 17. The setting is held to 0..9 here, and the inner max keeps the upper bound
  // from dropping below 0, which std::clamp requires.
  const std::int64_t topPoint =
      grid.rings - std::clamp<std::int64_t>(data.GetInt32(TREE_ATTACH_TOP_POINT), 0,
                                            std::max<std::int64_t>(std::int64_t{segments} - 1, 0));
  PlaceSingle(tree, op, grid,
              {TREE_ATTACH_TOP_ON, TREE_ATTACH_TOP_OBJECT, TREE_ATTACH_TOP_ROTATION, TREE_ATTACH_TOP_SCALE}, topPoint,
              tree.Watched(TreeInput::kTopAttach).object, result, budget);
  // Counts up from the base instead, from 0 to the segment count; a negative segment count is
  // treated as 0 to keep the bounds in order.
  const std::int64_t trunkPoint = std::clamp(data.GetInt32(TREE_ATTACH_TRUNK_POINT), 0, std::max(segments, 0));
  PlaceSingle(tree, op, grid,
              {TREE_ATTACH_TRUNK_ON, TREE_ATTACH_TRUNK_OBJECT, TREE_ATTACH_TRUNK_ROTATION, TREE_ATTACH_TRUNK_SCALE},
              trunkPoint, tree.Watched(TreeInput::kTrunkAttach).object, result, budget);
  PlaceTreeFruits(tree, op, result, budget);
  return budget.RefusalLine(data);
}

}  // namespace verdanix
