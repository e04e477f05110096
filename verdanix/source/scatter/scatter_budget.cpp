/*
 * Sizes a scatter build from its settings and inputs, and words the console line that turns down
 * an oversized one. EstimateScatterOutput reduces the distribution mode, mesh, list positions and
 * children to an estimate, and ScatterBudgetRefusal holds it against the two limits. The refusal
 * reads the settings and container again to name a setting, so both calls need the same ones.
 */
#include "scatter/scatter_budget.h"

#include <algorithm>

#include "scatter/scatter_param_table.h"
#include "scatter/scatter_params.h"
#include "scatter/scatter_reports.h"
#include "shared/param_rows.h"

namespace verdanix {
namespace {

// The settings whose product is the surface count; of equal factors above their defaults the first
// answers for it.
constexpr std::int32_t kSurfaceCountSettings[] = {SCATTER_COUNT, SCATTER_RENDER_MULTIPLIER};

// The clones the surface count asks for: SCATTER_COUNT times the multiplier (below 2 it counts as 1).
double RequestedSurfaceClones(const host::BaseContainer& data) {
  // Both factors are doubles before they are multiplied: 2,000,000 times 2,000 is 4 billion,
  // beyond a 32-bit integer. A negative count ends as 0.
  const double count = data.GetInt32(SCATTER_COUNT);
  const double multiplier = std::max(data.GetInt32(SCATTER_RENDER_MULTIPLIER), 1);
  return std::max(count * multiplier, 0.0);
}

// "(NAME is VALUE)" for the setting that asks for the most clones.
std::string ResponsibleSetting(const ScatterOutputEstimate& estimate, const ScatterSettings& settings,
                               const host::BaseContainer& data) {
  // On a tie the distribution mode answers, as the list must ask for strictly more.
  if (estimate.listClones > estimate.distributionClones) {
    if (settings.listPoints) {
      return "(" + ScatterSettingIs(SCATTER_OBJECT_LIST_POINTS, "on") +
             ": a clone at every point of the listed splines)";
    }
    const double spacing = data.GetFloat(SCATTER_OBJECT_LIST_SPACING);
    return "(" + ScatterSettingIs(SCATTER_OBJECT_LIST_SPACING, ScatterNumberText(spacing)) + ")";
  }
  if (settings.mode != SCATTER_MODE_SURFACE) {
    const char* where = settings.mode == SCATTER_MODE_POINTS ? "point" : "polygon";
    return "(" + ScatterSettingIs(SCATTER_DISTRIBUTION_MODE, ScatterNumberText(settings.mode)) + ": a clone at every " +
           where + " of the distribution object)";
  }
  const auto valueOf = [](const host::BaseContainer& d, std::int32_t id) {
    return static_cast<double>(d.GetInt32(id));
  };
  const std::int32_t setting = FurthestAboveDefault(kSurfaceCountSettings, data, &FindScatterParam, valueOf);
  return "(" + ScatterSettingIs(setting, ScatterNumberText(data.GetInt32(setting))) + ")";
}

}  // namespace

// Recurses through the cache and the children, counting points at polygon objects alone. An object
// of another type whose cache is an 8-point mesh with a 4-point mesh as child yields 12.
double ScatterShownPoints(const host::BaseObject& object) {
  double points = 0.0;
  if (object.GetType() == host::HOST_POLYGON_OBJECT) {
    points += static_cast<const host::PolygonObject&>(object).GetPointCount();
  }
  if (const host::BaseObject* cache = object.GetCache()) points += ScatterShownPoints(*cache);
  for (const auto& child : object.Children()) points += ScatterShownPoints(*child);
  return points;
}

ScatterOutputEstimate EstimateScatterOutput(const ScatterSettings& settings, const host::BaseContainer& data,
                                            const host::PolygonObject& mesh, double listPositions,
                                            const host::ObjectChildren& children) {
  ScatterOutputEstimate e;
  switch (settings.mode) {
    case SCATTER_MODE_SURFACE: e.distributionClones = RequestedSurfaceClones(data); break;
    case SCATTER_MODE_POINTS: e.distributionClones = mesh.GetPointCount(); break;
    // An upper bound, as ScatterPolygonCentres skips polygons with corners outside the mesh.
    case SCATTER_MODE_POLYGON_CENTERS: e.distributionClones = mesh.GetPolygonCount(); break;
    // An unknown mode stays at 0, matching BuildScatterCandidates, which returns no candidates for
    // it.
    default: break;
  }
  e.listClones = std::max(listPositions, 0.0);
  // The heaviest child stands for them all: 1,000 clones over children of 8 and 20,000 points
  // count as 20 million points, twice the budget.
  for (const auto& child : children) e.largestChildPoints = std::max(e.largestChildPoints, ScatterShownPoints(*child));
  return e;
}

std::string ScatterBudgetRefusal(const ScatterOutputEstimate& estimate, const ScatterSettings& settings,
                                 const host::BaseContainer& data, const std::string& name) {
  const double clones = estimate.Clones();
  const double points = estimate.PlacedPoints();
  const std::string prefix = "Scatterlace: '" + name + "' would place " + ScatterNumberText(clones) + " clones";
  const std::string suffix = "; nothing is built " + ResponsibleSetting(estimate, settings, data);
  // Exactly 250,000 clones still pass. A build beyond both limits is reported by its clones, as
  // this test comes first.
  if (clones > static_cast<double>(kMaxScatterClones)) {
    return prefix + ", beyond the budget of " + ScatterNumberText(kMaxScatterClones) + suffix;
  }
  // Without children, or with none that show points, the product is 0 and only the clone limit
  // applies.
  if (points > static_cast<double>(kMaxScatterPlacedPoints)) {
    return prefix + " of children with up to " + ScatterNumberText(estimate.largestChildPoints) + " points, " +
           ScatterNumberText(points) + " points in all, beyond the budget of " +
           ScatterNumberText(kMaxScatterPlacedPoints) + suffix;
  }
  return {};
}

}  // namespace verdanix
