/*
 * Builds the trunk's radius curve as a new spline value and stores it in a settings container. The
 * version that takes an object forwards to the container version, drops its result and does
 * nothing for a null object.
 */
#include "tree/tree_profile_spline.h"

#include "host/data_types.h"
#include "host/spline_data.h"
#include "tree/tree_params.h"

namespace verdanix {
namespace {

constexpr std::int32_t kProfileKnotFlags = 5;
constexpr double kMiddleKnotX = 0.15;

}  // namespace

bool WriteTreeProfileSpline(host::BaseContainer& data, double middle, double top, double topEntry) {
  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return false;
  // The preparation every profile writer makes, which leaves the curve without knots.
  curve->ResetToLine(2);
  curve->FlattenEndTangents(true, true);
  curve->SortKnots();
  // Both deletions use index 0 because the second knot moves down once the first is gone. The
  // curve must be empty here, so that indices 0, 1 and 2 below mean the three knots inserted next.
  curve->DeleteKnot(0);
  curve->DeleteKnot(0);

  curve->InsertKnot(0.0, 1.0, kProfileKnotFlags);
  curve->InsertKnot(kMiddleKnotX, middle, kProfileKnotFlags);
  curve->InsertKnot(1.0, top, kProfileKnotFlags);
  curve->GetKnot(0)->rightTangent = {0.02, -0.1, 0.0};
  curve->GetKnot(1)->leftTangent = {-0.1, 0.1, 0.0};
  curve->GetKnot(1)->rightTangent = {0.1, -0.1, 0.0};
  curve->GetKnot(2)->leftTangent = {-0.1, topEntry, 0.0};
  data.SetCustomData(TREE_PROFILE_SPLINE, *curve);
  return true;
}

void SetTreeProfileSpline(Verdanix*, host::BaseObject* op, double middle, double top, double topEntry) {
  if (op != nullptr) WriteTreeProfileSpline(op->Data(), middle, top, topEntry);
}

}  // namespace verdanix
