/*
 * Builds a three-knot curve from a preset's numbers and stores it under both petal profile ids, or
 * leaves the flower untouched when no curve can be made.
 */
#include "shrub_profile_splines.h"

#include <memory>

#include "profile_curve.h"
#include "shrub_pack_ids.h"

namespace sylvanset2 {
namespace {

constexpr double kMiddleKnotX = 0.55;
constexpr double kTangentLength = 0.1;

void BuildCurve(host::SplineData& curve, const ProfileNumbers& numbers) {
  // The caller reuses one curve for both ids, so the knots of the first pass must go before the
  // second.
  sylvanset::ClearProfileCurve(curve);
  curve.InsertKnot(0.0, numbers.a, sylvanset::kPackProfileKnotFlags);
  curve.InsertKnot(kMiddleKnotX, numbers.b, sylvanset::kPackProfileKnotFlags);
  curve.InsertKnot(1.0, numbers.c, sylvanset::kPackProfileKnotFlags);
  // Knots 0 and 2 exist only after all three insertions.
  curve.GetKnot(0)->rightTangent = {kTangentLength, numbers.d, 0.0};
  curve.GetKnot(2)->leftTangent = {-kTangentLength, numbers.e, 0.0};
}

}  // namespace

bool SetPresetSplines(host::BaseObject& flower, const ProfileNumbers& numbers) {
  std::unique_ptr<host::SplineData> curve = sylvanset::EmptyProfileCurve();
  if (!curve) return false;
  for (std::int32_t id : {FLOWER_PETAL_PROFILE, FLOWER_BRANCH_PETAL_PROFILE}) {
    BuildCurve(*curve, numbers);
    flower.Data().SetCustomData(id, *curve);
  }
  return true;
}

}  // namespace sylvanset2
