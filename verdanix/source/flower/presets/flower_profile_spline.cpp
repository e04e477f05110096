/*
 * Builds the petal profile afresh from three knots at fixed positions, the caller choosing only
 * the first height and the tip tangent, and stores it once complete.
 */
#include "flower/presets/flower_profile_spline.h"

#include <cstdint>

#include "flower/flower_params.h"
#include "host/container.h"
#include "host/data_types.h"
#include "host/objects.h"
#include "host/spline_data.h"

namespace verdanix {
namespace {

constexpr std::int32_t kProfileKnotFlags = 5;

}  // namespace

void SetFlowerProfileSpline(host::BaseObject& object, double a, double b) {
  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return;
  // The preparation every profile writer makes, which leaves the curve without knots.
  curve->ResetToLine(2);
  curve->FlattenEndTangents(true, true);
  curve->SortKnots();
  // Index 0 is deleted twice because the second knot moves down to 0 once the first is gone.
  curve->DeleteKnot(0);
  curve->DeleteKnot(0);

  curve->InsertKnot(0.07, a, kProfileKnotFlags);
  curve->InsertKnot(0.65, 1.0, kProfileKnotFlags);
  curve->InsertKnot(1.0, 0.01, kProfileKnotFlags);
  // Indices 0 and 2 are the first and last knots only because the curve was emptied beforehand.
  curve->GetKnot(0)->rightTangent = {0.1, 0.4, 0.0};
  curve->GetKnot(2)->leftTangent = {b, 0.5, 0.0};
  object.Data().SetCustomData(FLOWER_PETAL_PROFILE, *curve);
}

}  // namespace verdanix
