#include "flower/flower_profile_curves.h"

#include <cstdint>
#include <memory>
#include <span>

#include "flower/flower_params.h"
#include "host/data_types.h"
#include "host/spline_data.h"

namespace verdanix {
namespace {

constexpr std::int32_t kProfileKnotFlags = 5;

// A tangent set after the knots are inserted; the others keep the insertion's (zero) tangents.
struct ProfileTangent {
  std::int32_t knot;
  bool left;  // the left tangent, else the right one
  double x;
  double y;
};

struct ProfileKnot {
  double x;
  double y;
};

struct ProfileCurve {
  ProfileKnot knots[3];
  std::span<const ProfileTangent> tangents;
};

// One curve value made and stored under one setting, or two.
struct ProfileWrite {
  const ProfileCurve* curve;
  std::int32_t firstId;
  std::int32_t secondId;  // 0: one setting only
};

// Rises from a narrow base to full width at 0.4 and closes to a point: blades and grass blades; from a
// pointed base: leaves, sepals and branch leaves.
constexpr ProfileTangent kBladeTangents[] = {{0, false, 0.1, 0.4}, {2, true, -0.1, 0.3}};
constexpr ProfileCurve kBladeCurve{{{0.0, 0.3}, {0.4, 1.0}, {1.0, 0.01}}, kBladeTangents};
constexpr ProfileCurve kLeafCurve{{{0.07, 0.07}, {0.4, 1.0}, {1.0, 0.01}}, kBladeTangents};
// A round bulge, closed at both ends: stigmas.
constexpr ProfileTangent kStigmaTangents[] = {
    {0, false, 0.0, 0.5}, {1, true, -0.25, 0.0}, {1, false, 0.25, 0.0}, {2, true, 0.0, 0.5}};
constexpr ProfileCurve kStigmaCurve{{{0.0, 0.0}, {0.5, 1.0}, {1.0, 0.0}}, kStigmaTangents};
// Widest late, at 0.65: petals.
constexpr ProfileTangent kPetalTangents[] = {{0, false, 0.1, 0.4}, {2, true, 0.0, 0.5}};
constexpr ProfileCurve kPetalCurve{{{0.07, 0.07}, {0.65, 1.0}, {1.0, 0.01}}, kPetalTangents};
// A thin stalk that swells at 0.8: filaments.
constexpr ProfileTangent kFilamentTangents[] = {{0, false, 0.7, 0.0}, {2, true, 0.0, 0.2}};
constexpr ProfileCurve kFilamentCurve{{{0.0, 0.4}, {0.8, 1.0}, {1.0, 0.01}}, kFilamentTangents};

// In the order the initialiser writes them.
constexpr ProfileWrite kProfileWrites[] = {
    {&kBladeCurve, FLOWER_BLADE_PROFILE, FLOWER_GRASS1_PROFILE},
    {&kLeafCurve, FLOWER_LEAF_PROFILE, 0},
    {&kStigmaCurve, FLOWER_STIGMA_PROFILE, FLOWER_BRANCH_STIGMA_PROFILE},
    {&kLeafCurve, FLOWER_SEPAL_PROFILE, 0},
    {&kPetalCurve, FLOWER_PETAL_PROFILE, 0},
    {&kPetalCurve, FLOWER_BRANCH_PETAL_PROFILE, 0},
    {&kLeafCurve, FLOWER_BRANCH_LEAF_PROFILE, 0},
    {&kFilamentCurve, FLOWER_FILAMENT_PROFILE, 0},
    {&kFilamentCurve, FLOWER_BRANCH_FILAMENT_PROFILE, 0},
};

bool WriteProfile(host::BaseContainer& data, const ProfileWrite& write) {
  std::unique_ptr<host::SplineData> curve = host::AllocCustomDataOf<host::SplineData>();
  if (!curve) return false;
  curve->ResetToLine(0);
  for (const ProfileKnot& k : write.curve->knots) curve->InsertKnot(k.x, k.y, kProfileKnotFlags);
  for (const ProfileTangent& t : write.curve->tangents) {
    host::SplineKnot* knot = curve->GetKnot(t.knot);
    (t.left ? knot->leftTangent : knot->rightTangent) = {t.x, t.y, 0.0};
  }
  data.SetCustomData(write.firstId, *curve);
  if (write.secondId != 0) data.SetCustomData(write.secondId, *curve);
  return true;
}

}  // namespace

bool WriteFlowerProfileCurves(host::BaseContainer& data) {
  for (const ProfileWrite& write : kProfileWrites) {
    if (!WriteProfile(data, write)) return false;
  }
  return true;
}

}  // namespace verdanix
