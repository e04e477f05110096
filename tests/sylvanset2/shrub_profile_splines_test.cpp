// The two profile splines of a preset, against knots worked out from the preset's numbers.
#include "shrub_profile_splines.h"

#include <gtest/gtest.h>

#include "host/spline_data.h"
#include "pack_template/profile_knot_probes.h"
#include "shrub_pack_ids.h"

namespace sylvanset2 {
namespace {

using sylvanset::ExpectKnotPlaces;

// Fetches a profile curve from a flower so the tests can check the knots that SetPresetSplines
// builds from a preset's numbers. The knots sit at (0, a), (0.55, b) and (1, c); d is the height
// of the first knot's right tangent and e that of the last knot's left tangent. The petal and the
// branch petal get equal curves. The cast is unchecked and relies on the spline type id passed to
// GetCustomData; the tests check for null before using the result.
const host::SplineData* Curve(const host::BaseObject& flower, std::int32_t id) {
  return static_cast<const host::SplineData*>(flower.Data().GetCustomData(id, host::ID_HOST_SPLINE_DATA));
}

TEST(ShrubProfileSplines, BothProfilesHoldTheSameThreeKnots) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  // Preset 3: a 0.002, b 1.0, c 0.002, d 0.2, e 0.5.
  ASSERT_TRUE(SetPresetSplines(flower, FindShrubPresetByButton(20003)->profile));
  const host::SplineData* petal = Curve(flower, FLOWER_PETAL_PROFILE);
  const host::SplineData* branchPetal = Curve(flower, FLOWER_BRANCH_PETAL_PROFILE);
  ASSERT_NE(petal, nullptr);
  ASSERT_NE(branchPetal, nullptr);
  ExpectKnotPlaces(*petal, {{0.0, 0.002}, {0.55, 1.0}, {1.0, 0.002}}, 5);
  ASSERT_EQ(petal->KnotCount(), 3);
  EXPECT_EQ(petal->Knots(), branchPetal->Knots());
  const host::SplineKnot& k0 = petal->Knots()[0];
  const host::SplineKnot& k1 = petal->Knots()[1];
  const host::SplineKnot& k2 = petal->Knots()[2];
  // The horizontal reach is fixed at 0.1 towards the inside of the curve; the heights are d = 0.2
  // here and e = 0.5 at the other end.
  EXPECT_EQ(k0.rightTangent, (host::Vector{0.1, 0.2, 0.0}));
  EXPECT_EQ(k2.leftTangent, (host::Vector{-0.1, 0.5, 0.0}));
  // The middle knot keeps the tangents a fresh knot gets.
  host::SplineData fresh;
  fresh.InsertKnot(0.55, 1.0, 5);
  EXPECT_EQ(k1.leftTangent, fresh.Knots()[0].leftTangent);
  EXPECT_EQ(k1.rightTangent, fresh.Knots()[0].rightTangent);
}

TEST(ShrubProfileSplines, LilyHasLevelEndTangentsAndRewritingReplacesTheCurve) {
  host::BaseObject flower(ID_FLOWER_OBJECT);
  ASSERT_TRUE(SetPresetSplines(flower, FindShrubPresetByButton(20030)->profile));
  // The second write goes over preset 30's curves. Had its knots been added to the old ones, the
  // count below would be 6 instead of 3.
  ASSERT_TRUE(SetPresetSplines(flower, FindShrubPresetByButton(20040)->profile));
  for (std::int32_t id : {FLOWER_PETAL_PROFILE, FLOWER_BRANCH_PETAL_PROFILE}) {
    const host::SplineData* curve = Curve(flower, id);
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->KnotCount(), 3);
    // Preset 40 has d = e = 0, which leaves both end tangents horizontal.
    EXPECT_EQ(curve->Knots()[0].rightTangent, (host::Vector{0.1, 0.0, 0.0}));
    EXPECT_EQ(curve->Knots()[2].leftTangent, (host::Vector{-0.1, 0.0, 0.0}));
    EXPECT_EQ(curve->Knots()[1].y, 0.64);
  }
}

}  // namespace
}  // namespace sylvanset2
