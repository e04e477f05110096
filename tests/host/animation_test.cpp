/*
 * Checks keyframe animation from the bottom up: a curve's keys and the values read between them,
 * the tracks that hold curves on an object, and document evaluation writing those values into the
 * object's parameters. The limit on key additions is set through a free function, not on a curve,
 * so it outlives the curve a test makes and has to be lifted again.
 */
#include "host/animation.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/evaluation.h"
#include "host/objects.h"

namespace host {
namespace {

class Animation : public ::testing::Test {
 protected:
  // Runs even when an assertion ends a test early, so a limit left set cannot make AddKey return
  // null in a later test.
  void TearDown() override { FailKeyAdditionsAfter(-1); }
};

TEST_F(Animation, KeysStayInTimeOrderAndAKeyAtAnExistingTimeIsReplaced) {
  CCurve curve;
  curve.AddKey(2.0)->value = 20.0;
  curve.AddKey(1.0)->value = 10.0;
  curve.AddKey(2.0)->value = 25.0;
  ASSERT_EQ(curve.GetKeyCount(), 2);
  EXPECT_EQ(curve.GetKey(0).time, 1.0);
  EXPECT_EQ(curve.GetKey(1).value, 25.0);
  curve.FlushKeys();
  EXPECT_EQ(curve.GetKeyCount(), 0);
  EXPECT_FALSE(curve.GetValue(1.0).has_value());
}

struct ValueCase {
  double seconds;
  double value;
};

class CurveValue : public ::testing::TestWithParam<ValueCase> {};

// At 2.0 s, halfway between the keys, the value is 4 + (2 - 1) / (3 - 1) * (8 - 4) = 6.
TEST_P(CurveValue, IsExactAtKeysLinearBetweenAndHeldOutside) {
  CCurve curve;
  curve.AddKey(1.0)->value = 4.0;
  curve.AddKey(3.0)->value = 8.0;
  EXPECT_DOUBLE_EQ(*curve.GetValue(GetParam().seconds), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurveValue,
                         ::testing::Values(ValueCase{0.0, 4.0}, ValueCase{1.0, 4.0}, ValueCase{2.0, 6.0},
                                           ValueCase{3.0, 8.0}, ValueCase{9.0, 8.0}));

TEST_F(Animation, AddingKeysFailsAfterTheAllowedCount) {
  CCurve curve;
  FailKeyAdditionsAfter(2);
  EXPECT_NE(curve.AddKey(0.0), nullptr);
  EXPECT_NE(curve.AddKey(1.0), nullptr);
  EXPECT_EQ(curve.AddKey(2.0), nullptr);
  FailKeyAdditionsAfter(-1);
  EXPECT_NE(curve.AddKey(2.0), nullptr);
}

TEST_F(Animation, TracksAreKeptInParameterOrderAndFoundById) {
  BaseObject object(HOST_NULL_OBJECT);
  InsertTrack(object, DescId{30, HOST_DTYPE_REAL, 0});
  InsertTrack(object, DescId{10, HOST_DTYPE_REAL, 0});
  InsertTrack(object, DescId{20, HOST_DTYPE_REAL, 0});
  ASSERT_EQ(object.Tracks().size(), 3u);
  EXPECT_EQ(object.Tracks()[0]->GetDescriptionID().id, 10);
  EXPECT_EQ(object.Tracks()[2]->GetDescriptionID().id, 30);
  // The id alone is enough to find a track: the type given at insertion is left out here.
  EXPECT_EQ(FindTrack(object, DescId{20})->GetDescriptionID().id, 20);
  EXPECT_EQ(FindTrack(object, DescId{40}), nullptr);
  // Passing false only looks, so a track without a curve gives null; the default argument creates
  // one.
  EXPECT_EQ(object.Tracks()[0]->GetCurve(false), nullptr);
}

TEST_F(Animation, EvaluationDrivesTrackedParametersAtTheCurrentTime) {
  BaseDocument document;
  BaseObject* parent = document.InsertObject(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  BaseObject* child = parent->InsertUnder(std::make_unique<BaseObject>(HOST_NULL_OBJECT));
  CCurve* curve = InsertTrack(*child, DescId{7, HOST_DTYPE_REAL, 0})->GetCurve();
  curve->AddKey(0.0)->value = 1.0;
  curve->AddKey(1.0)->value = 3.0;
  InsertTrack(*child, DescId{8, HOST_DTYPE_REAL, 0});  // no keys: the parameter is left alone
  child->Data().SetFloat(8, 5.0);

  double seenByStep = 0.0;
  const int step = AddBeforeEvaluationStep([&](BaseDocument&) { seenByStep = child->Data().GetFloat(7); });
  // Frame 15 at 30 frames per second is 0.5 s, so the curve gives 1 + 0.5 * (3 - 1) = 2.
  document.SetTime(BaseTime::FromFrame(15, 30));
  EXPECT_TRUE(EvaluateDocument(document));
  // The step captures locals by reference, so it must not stay registered past this test.
  RemoveBeforeEvaluationStep(step);
  EXPECT_DOUBLE_EQ(child->Data().GetFloat(7), 2.0);
  // Tracks are applied before the step runs, so it already reads the animated value.
  EXPECT_DOUBLE_EQ(seenByStep, 2.0);
  EXPECT_EQ(child->Data().GetFloat(8), 5.0);
}

}  // namespace
}  // namespace host
