/*
 * Builds a three-knot curve in a new spline value and stores it under the tree's profile setting;
 * the heights come from the caller, while knot positions and tangents are fixed.
 */
#include "tree_profile_spline.h"

#include <memory>

#include "profile_curve.h"
#include "tree_pack_ids.h"

namespace sylvanset1 {
namespace {

constexpr std::int32_t kKnotFlags = sylvanset::kPackProfileKnotFlags;
constexpr double kMiddleKnotX = 0.18;

}  // namespace

bool SetPresetSplines(host::BaseObject& tree, double first, double middle, double last) {
  std::unique_ptr<host::SplineData> curve = sylvanset::EmptyProfileCurve();
  if (!curve) return false;

  curve->InsertKnot(0.0, first, kKnotFlags);
  curve->InsertKnot(kMiddleKnotX, middle, kKnotFlags);
  curve->InsertKnot(1.0, last, kKnotFlags);
  // Indexes 0, 1 and 2 address the knots at x 0, 0.18 and 1, so the inserts come first.
  curve->GetKnot(0)->rightTangent = {0.02, -0.1, 0.0};
  curve->GetKnot(1)->leftTangent = {-0.03, 0.0, 0.0};
  curve->GetKnot(1)->rightTangent = {0.03, 0.0, 0.0};
  curve->GetKnot(2)->leftTangent = {0.0, 0.2, 0.0};
  tree.Data().SetCustomData(TREE_PROFILE_SPLINE, *curve);
  return true;
}

}  // namespace sylvanset1
