#include "host/spline_data.h"

#include <gtest/gtest.h>

#include "host/container.h"
#include "host/data_types.h"

namespace host {
namespace {

TEST(SplineData, AFreshValueIsTheStraightTwoKnotCurve) {
  SplineData curve;
  ASSERT_EQ(curve.KnotCount(), 2);
  EXPECT_EQ(curve.GetKnot(0)->x, 0.0);
  EXPECT_EQ(curve.GetKnot(0)->y, 0.0);
  EXPECT_EQ(curve.GetKnot(1)->x, 1.0);
  EXPECT_EQ(curve.GetKnot(1)->y, 1.0);
  EXPECT_EQ(curve.GetKnot(2), nullptr);
}

TEST(SplineData, TheWritersPreparationLeavesNoKnot) {
  SplineData curve;
  curve.InsertKnot(0.5, 0.25, 5);
  curve.ResetToLine(2);
  curve.FlattenEndTangents(true, true);
  curve.SortKnots();
  curve.DeleteKnot(0);
  curve.DeleteKnot(0);
  EXPECT_EQ(curve.KnotCount(), 0);
  EXPECT_EQ(curve.Evaluate(0.5), 0.0);
}

TEST(SplineData, RemovingAMissingKnotDoesNothing) {
  SplineData curve;
  for (std::int32_t index : {-1, 2, 100}) {
    curve.DeleteKnot(index);
    EXPECT_EQ(curve.KnotCount(), 2) << index;
  }
}

TEST(SplineData, AKnotInsertedAtAnExistingXGoesAfterItWithZeroTangents) {
  SplineData curve;
  EXPECT_EQ(curve.InsertKnot(1.0, 0.4, 0), 2);
  EXPECT_EQ(curve.InsertKnot(0.0, 0.7, 5), 1);
  EXPECT_EQ(curve.InsertKnot(0.5, 0.3, 5), 2);
  const double expectedY[] = {0.0, 0.7, 0.3, 1.0, 0.4};
  ASSERT_EQ(curve.KnotCount(), 5);
  for (std::int32_t i = 0; i < 5; ++i) {
    EXPECT_EQ(curve.GetKnot(i)->y, expectedY[i]) << i;
    EXPECT_EQ(curve.GetKnot(i)->leftTangent, Vector{}) << i;
    EXPECT_EQ(curve.GetKnot(i)->rightTangent, Vector{}) << i;
  }
}

TEST(SplineData, EvaluationPassesThroughEveryKnot) {
  SplineData curve;
  curve.InsertKnot(0.15, 0.65, 5);
  curve.GetKnot(1)->leftTangent = {-0.1, 0.1, 0.0};
  curve.GetKnot(1)->rightTangent = {0.1, -0.1, 0.0};
  for (const SplineKnot& k : curve.Knots()) EXPECT_NEAR(curve.Evaluate(k.x), k.y, 1e-9) << k.x;
  EXPECT_EQ(curve.Evaluate(-1.0), 0.0);
  EXPECT_EQ(curve.Evaluate(2.0), 1.0);
}

TEST(SplineData, ContainersKeepTheirOwnCopy) {
  BaseContainer data;
  SplineData curve;
  data.SetCustomData(7, curve);
  curve.DeleteKnot(0);
  const auto* stored = static_cast<const SplineData*>(data.GetCustomData(7, ID_HOST_SPLINE_DATA));
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->KnotCount(), 2);
}

TEST(CustomDataAllocation, FailsWhenForcedAndForUnknownTypes) {
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_EQ(AllocCustomData(12345), nullptr);
  FailNextCustomDataAllocations(1, 1);
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_EQ(AllocCustomDataOf<SplineData>(), nullptr);
  EXPECT_NE(AllocCustomDataOf<SplineData>(), nullptr);
}

}  // namespace
}  // namespace host
