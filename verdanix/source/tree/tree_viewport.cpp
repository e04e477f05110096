// The viewport preview of a tree: its skeleton as lines, one shade of the skeleton colour per level, and
// the bounding box of its extents. Both read only what the last build left on the object.
#include "tree/tree_viewport.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/draw.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr host::Vector kHighlightColour{1.0, 1.0, 1.0};

// Joins neighbouring points. Comparing i + 1 with the size, rather than i with size - 1, keeps an
// empty span from wrapping round the unsigned count.
void DrawPolyline(host::BaseDraw& view, std::span<const host::Vector> points, double scale) {
  for (std::size_t i = 0; i + 1 < points.size(); ++i) view.DrawLine(points[i] * scale, points[i + 1] * scale);
}

}  // namespace

std::array<host::Vector, kTreeSkeletonLevels> SkeletonLevelColours(const host::Vector& colour, bool highlight,
                                                                   std::int32_t editLevel) {
  std::array<host::Vector, kTreeSkeletonLevels> colours{};
  // Level k sits at index k - 1. A skeleton colour of (0.1, 0.2, 0.05) gives level 3 the pen (0.3,
  // 0.6, 0.15); nothing here limits the components to 1.
  for (int k = 1; k <= kTreeSkeletonLevels; ++k) colours[static_cast<std::size_t>(k - 1)] = colour * k;
  if (highlight && editLevel >= 1 && editLevel <= kTreeSkeletonLevels) {
    colours[static_cast<std::size_t>(editLevel - 1)] = kHighlightColour;
  }
  return colours;
}

std::int32_t Verdanix::Draw(host::BaseObject* op, std::int32_t pass, host::BaseDraw& view,
                            const host::DrawContext& context) {
  if (op == nullptr) return host::HOST_DRAW_RESULT_SKIP;
  const host::BaseContainer& data = op->Data();
  const double scale = data.GetFloat(TREE_SCALE) * data.GetFloat(TREE_PRESET_SCALE);
  const bool branchesAllowed = data.GetBool(TREE_BUILD_GEOMETRY) && data.GetBool(TREE_BUILD_ALLOWED);
  if (pass != host::HOST_DRAW_PASS_OBJECT && !data.GetBool(TREE_DRAW_ALL_PASSES)) {
    return host::HOST_DRAW_RESULT_SKIP;
  }
  view.SetMatrix(context.GetMg());
  const host::Vector colour = data.GetVector(TREE_SKELETON_COLOR);
  // This tests what the last build recorded, not the current setting, because the skeleton arrays
  // come from that build.
  if (!lastBuild.keepSkeleton) return host::HOST_DRAW_RESULT_DRAWN;

  view.SetPen(colour);
  DrawPolyline(view, lastBuild.trunkSkeleton.Span(), scale);
  if (!branchesAllowed) return host::HOST_DRAW_RESULT_DRAWN;
  const auto colours =
      SkeletonLevelColours(colour, data.GetBool(TREE_HIGHLIGHT_EDIT_LEVEL), data.GetInt32(TREE_EDIT_LEVEL));
  const std::int64_t n = lastBuild.storedBranchPoints;
  for (std::size_t k = 0; k < lastBuild.levelSkeletons.size(); ++k) {
    view.SetPen(colours[k]);
    // A branch of fewer than two points has no line to draw, and leaving here also keeps a zero n
    // out of the division below.
    if (n < 2) continue;
    const host::VectorArray& points = lastBuild.levelSkeletons[k];
    const std::int64_t branches = points.Count() / n;
    for (std::int64_t b = 0; b < branches; ++b) {
      // Branches lie end to end in one array, so each is drawn as its own slice; otherwise a line
      // would join one branch's tip to the next one's base. With n = 4 and 12 points, the slices
      // start at 0, 4 and 8.
      DrawPolyline(view, points.Span().subspan(static_cast<std::size_t>(b * n), static_cast<std::size_t>(n)), scale);
    }
  }
  return host::HOST_DRAW_RESULT_DRAWN;
}

void Verdanix::GetDimension(host::BaseObject*, host::Vector* r_centre, host::Vector* r_radius) {
  // The radius is half the extents on each axis. From (-2, 0, -2) to (4, 10, 2) it is (3, 5, 2),
  // which puts the centre at (1, 5, 0).
  const host::Vector radius = (lastBuild.extentsMax - lastBuild.extentsMin) * 0.5;
  if (r_radius != nullptr) *r_radius = radius;
  if (r_centre != nullptr) *r_centre = lastBuild.extentsMin + radius;
}

}  // namespace verdanix
