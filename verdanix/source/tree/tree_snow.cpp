/*
 * Lays snow over a built tree as a metaball object with one spline child, whose segments follow
 * the chosen branches. A plan is worked out first from the settings and the last build's stored
 * points; it sizes the spline, and the copy loop then fills it. The last build must therefore
 * still hold its snow points. Having no document or nothing to cover also returns true, so callers
 * can't tell those cases from success.
 */
#include <algorithm>
#include <cmath>
#include <memory>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/events.h"
#include "host/messages.h"
#include "host/metaball.h"
#include "host/tags.h"
#include "tree/tree_branch_points.h"
#include "tree/tree_messages.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"

namespace verdanix {
namespace {

constexpr double kSnowHull = 10.0;
constexpr double kSnowEditorSubdivision = 20.0;
constexpr double kSnowRenderSubdivision = 15.0;
constexpr std::int32_t kSplineInterpolationSetting = 1001;
constexpr const char* kSnowName = "Tree Snow";

// Which stored branches carry snow and which of their points.
struct SnowLayout {
  std::int64_t pointsPerBranch = 0;  // k
  std::int64_t firstBranch = 0;      // b0
  std::int64_t branchCount = 0;      // B, the stored branches
  std::int64_t step = 1;
  std::int64_t skip = 0;
  std::int64_t snowBranches = 0;  // n
  std::int64_t pointsPerSnowBranch() const { return pointsPerBranch - skip; }
};

SnowLayout PlanSnow(const Verdanix& tree, const host::BaseContainer& data) {
  SnowLayout plan;
  plan.pointsPerBranch = PointsPerStoredBranch(tree, data);
  // A step below 1 would never leave the loop over branches.
  plan.step = std::max<std::int64_t>(data.GetInt32(TREE_SNOW_BRANCH_STEP), 1);
  // Skipping all of a branch's points is allowed: it leaves zero points per snow branch, and
  // CreateTreeSnow then makes no object.
  plan.skip = std::clamp<std::int64_t>(data.GetInt32(TREE_SNOW_SKIP_POINTS), 0, plan.pointsPerBranch);
  plan.branchCount = tree.lastBuild.snowPoints.Count() / plan.pointsPerBranch;
  // Only the levels that were built count toward the first snow level's first branch.
  const std::int64_t levelsBelow = std::min<std::int64_t>(std::int64_t{data.GetInt32(TREE_SNOW_FIRST_LEVEL)} - 1,
                                                          tree.lastBuild.levelBranchCounts.Count());
  // Sums the branches of the levels below the first snow level. With first level 3 and level
  // counts 4, 10 and 30, snow starts at branch 14; a first level of 1 or less starts it at branch
  // 0.
  for (std::int64_t level = 0; level < levelsBelow; ++level)
    plan.firstBranch += tree.lastBuild.levelBranchCounts[level];
  const float span = static_cast<float>(plan.branchCount - plan.firstBranch);
  // Rounds up so that a last, partial step still gets its branch. With 12 stored branches, first
  // branch 3 and step 4, 9 / 4 = 2.25 gives 3 snow branches: 3, 7 and 11.
  plan.snowBranches = static_cast<std::int64_t>(std::ceil(span / static_cast<float>(plan.step)));
  return plan;
}

std::unique_ptr<host::BaseObject> MakeSnowBody() {
  auto metaball = std::make_unique<host::BaseObject>(host::HOST_METABALL_OBJECT);
  metaball->Data().SetFloat(host::HOST_METABALL_EDITOR_SUBDIVISION, kSnowEditorSubdivision);
  metaball->Data().SetFloat(host::HOST_METABALL_RENDER_SUBDIVISION, kSnowRenderSubdivision);
  metaball->Data().SetFloat(host::HOST_METABALL_HULL, kSnowHull);
  host::MakePhongTag(*metaball);
  metaball->SetName(kSnowName);
  return metaball;
}

}  // namespace

bool CreateTreeSnow(const Verdanix& tree, host::BaseObject& op) {
  host::BaseDocument* document = op.GetDocument();
  if (document == nullptr) return true;
  const host::BaseContainer& data = op.Data();
  const SnowLayout plan = PlanSnow(tree, data);
  const std::int64_t m = plan.pointsPerSnowBranch();
  // Nothing to cover: no snow object rather than an empty one.
  if (plan.snowBranches <= 0 || m <= 0) return true;

  const double scale = data.GetFloat(TREE_SCALE) * data.GetFloat(TREE_PRESET_SCALE);
  const double offset = data.GetFloat(TREE_SNOW_OFFSET);
  std::unique_ptr<host::BaseObject> metaball = MakeSnowBody();

  auto spline = std::make_unique<host::SplineObject>(static_cast<std::int32_t>(plan.snowBranches * m));
  spline->Data().SetInt32(kSplineInterpolationSetting, 0);
  // Each segment takes the next m points, so the loop below must write whole branches one after
  // another.
  spline->Segments().assign(static_cast<std::size_t>(plan.snowBranches),
                            host::SplineSegment{static_cast<std::int32_t>(m), false});
  // The spline's ownership moves to the metaball here, so its points are reached through the
  // returned pointer from now on.
  host::BaseObject* inserted = metaball->InsertUnder(std::move(spline));
  auto& points = static_cast<host::SplineObject*>(inserted)->Points();

  // The branch count comes from a single-precision quotient; never write past the points it sized.
  std::size_t next = 0;
  for (std::int64_t j = 0; j < plan.snowBranches; ++j) {
    const std::int64_t b = plan.firstBranch + j * plan.step;
    if (b >= plan.branchCount) break;
    for (std::int64_t i = plan.skip; i < plan.pointsPerBranch; ++i) {
      const host::Vector p = tree.lastBuild.snowPoints[b * plan.pointsPerBranch + i];
      // The offset is added before scaling, so it grows with the tree: height 100, offset 2 and
      // scale 0.5 give 51, not 52.
      points[next++] = host::Vector{p.x, p.y + offset, p.z} * scale;
    }
  }
  host::SendObjectMessage(*inserted, host::HOST_MSG_UPDATE);
  // The snow is inserted without naming a parent, so the tree's global matrix becomes its local
  // one to put it where the tree stands.
  metaball->SetMl(op.GetMg());
  host::EvaluateDocument(*document);
  host::PostUpdateEvent();
  document->InsertObject(std::move(metaball));
  return true;
}

}  // namespace verdanix
