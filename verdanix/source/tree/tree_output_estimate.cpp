/*
 * Predicts the size of a tree's next build by reading its settings and running the budget's
 * estimate, without building geometry.
 */
#include "tree/tree_output_estimate.h"

#include "host/document.h"
#include "shared/build_start.h"
#include "tree/builder/build_start.h"
#include "tree/builder/builder_settings.h"
#include "tree/builder/mesh_settings.h"
#include "tree/builder/output_budget.h"

namespace verdanix {

void EstimateNextTreeBuild(const host::BaseObject& op, const TreeBuildRecord& lastBuild,
                           host::EstimateOutputMessage& r_estimate) {
  const host::BaseDocument* document = op.GetDocument();
  if (!BuilderLibraryPresent() || document == nullptr) return;
  const BuilderSettings settings = ReadBuilderSettings(op, *document);
  const MeshSettings mesh = ReadMeshSettings(op, *document);
  // The last build's wind state goes into the start values, so the estimate begins where the next
  // build will.
  const OutputEstimate estimate = EstimateTreeOutput(settings, mesh, StartBuild(settings, lastBuild.wind));
  // Set before the budget test: a refused build is still answered, with the zeros below, while the
  // early return above leaves the message untouched.
  r_estimate.answered = true;
  r_estimate.points = 0.0;
  r_estimate.polygons = 0.0;
  if (!OutputBudgetRefusal(estimate, op.Data()).empty()) return;
  r_estimate.points = estimate.trunk.points + estimate.branches.points + estimate.leaves.points;
  r_estimate.polygons = estimate.trunk.polygons + estimate.branches.polygons + estimate.leaves.polygons;
}

}  // namespace verdanix
