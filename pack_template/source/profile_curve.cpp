/*
 * Brings a spline, new or already in use, to a state without knots.
 */
#include "profile_curve.h"

#include "host/data_types.h"

namespace sylvanset {

std::unique_ptr<host::SplineData> EmptyProfileCurve() {
  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (curve) ClearProfileCurve(*curve);
  return curve;
}

void ClearProfileCurve(host::SplineData& curve) {
  curve.ResetToLine(2);
  curve.FlattenEndTangents(true, true);
  curve.SortKnots();
  // Index 0 twice: the second knot moves down once the first is gone.
  curve.DeleteKnot(0);
  curve.DeleteKnot(0);
}

}  // namespace sylvanset
