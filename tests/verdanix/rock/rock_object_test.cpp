/*
 * Checks the rock as an object in the host: its stored defaults, its answers to buttons and
 * messages, its drawing, and the output cached when the document is evaluated. Most tests act
 * through host calls such as PressButton, SendObjectMessage and EvaluateDocument, then read the
 * rock's data, the undo steps or the cache. Failures are arranged by telling the host to refuse
 * the next allocation or modeling command, and a call with 0 then clears the request so that it
 * cannot reach later steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <numbers>

#include "host/allocator.h"
#include "host/bitmap_button.h"
#include "host/button_press.h"
#include "host/data_types.h"
#include "host/draw.h"
#include "host/evaluation.h"
#include "host/mesh_command.h"
#include "host/param_value.h"
#include "host/spline_data.h"
#include "host/tags.h"
#include "host/texture_tag.h"
#include "host/undo.h"
#include "rock/rock_params.h"
#include "seeded_random.h"
#include "shared/data_version.h"
#include "verdanix/rock/rock_fixture.h"

namespace verdanix {
namespace {

// A parameter id and the default expected for it. The table gives ids as plain numbers, so a
// constant that changes its number shows up as a failure.
struct FloatSetting {
  std::int32_t id;
  double value;
};

// The float defaults as the settings table lists them.
constexpr FloatSetting kFloatDefaults[] = {
    {10004, 100.0}, {10005, 20.0},  {10006, 5.0},  {10007, 0.0}, {10008, 3.0}, {10009, 1.0},
    {10010, 2.0},   {10011, 3.0},   {10012, 50.0}, {10016, 0.0}, {10017, 1.0}, {10018, 0.0},
    {10019, 4.0},   {10020, 25.0},  {10021, 55.0}, {10023, 0.0}, {10024, 0.0}, {10025, 0.0},
    {10027, 1.0},   {10028, 100.0}, {10029, 0.0},  {10030, 0.0},
};

TEST_F(RockTest, ANewRockHoldsItsDefaults) {
  const host::BaseContainer& data = rock->Data();
  EXPECT_EQ(data.GetInt32(ID_DATA_VERSION), 150);
  EXPECT_EQ(data.GetInt32(10001), 1);
  EXPECT_EQ(data.GetInt32(10002), 10);
  EXPECT_EQ(data.GetInt32(10003), 1234);
  for (const FloatSetting& s : kFloatDefaults) {
    // Several defaults are 0.0 and none is -1.0, so the fallback exposes an entry that was never
    // written.
    EXPECT_EQ(data.GetFloat(s.id, -1.0), s.value) << s.id;
    EXPECT_EQ(data.TypeOf(s.id), host::ValueType::Float) << s.id;
  }
  for (std::int32_t id : {10001, 10002, 10003}) EXPECT_EQ(data.TypeOf(id), host::ValueType::Int32) << id;
  // The toggle is absent until the first render notice writes it.
  EXPECT_FALSE(data.Contains(ROCK_TOGGLE_STATE));
  // The version, three whole numbers, the floats and the two curves; the buttons hold nothing.
  EXPECT_EQ(data.Size(), 1u + 3u + std::size(kFloatDefaults) + 2u);

  ASSERT_EQ(host::CountTags(*rock, host::HOST_PHONG_TAG), 1);
  const host::BaseTag* phong = host::FindTag(*rock, host::HOST_PHONG_TAG);
  // The fallback of true makes a missing flag fail. The angle below is in radians and equals 180
  // degrees.
  EXPECT_FALSE(phong->Data().GetBool(host::HOST_PHONG_ANGLE_LIMIT, true));
  EXPECT_EQ(phong->Data().GetFloat(host::HOST_PHONG_ANGLE), 3.141592653589793);
}

TEST_F(RockTest, TheDefaultCurvesHoldTheirKnots) {
  const auto* detail =
      static_cast<const host::SplineData*>(rock->Data().GetCustomData(10022, host::ID_HOST_SPLINE_DATA));
  ASSERT_NE(detail, nullptr);
  const double knots[][2] = {{0.25, 0.0}, {0.4, 0.1}, {0.5, 0.55}, {0.65, 0.55}, {0.75, 0.9}};
  for (const auto& k : knots) {
    bool found = false;
    // Knots are looked up by position and height, so their order does not matter and further knots
    // would not fail the test.
    for (const host::SplineKnot& knot : detail->Knots()) {
      found = found || (knot.x == k[0] && knot.y == k[1] && knot.flags == 5);
    }
    EXPECT_TRUE(found) << k[0];
    // The curve must also pass through each knot, not just list it.
    EXPECT_NEAR(detail->Evaluate(k[0]), k[1], 1e-12);
  }
  const auto* profile =
      static_cast<const host::SplineData*>(rock->Data().GetCustomData(10026, host::ID_HOST_SPLINE_DATA));
  ASSERT_NE(profile, nullptr);
  ASSERT_EQ(profile->KnotCount(), 2);
  EXPECT_EQ(profile->GetKnot(0)->x, 0.0);
  EXPECT_EQ(profile->GetKnot(0)->y, 1.0);
  EXPECT_EQ(profile->GetKnot(0)->flags, 5);
  // A level profile: every height keeps its width.
  for (double h : {0.0, 0.3, 0.5, 1.0}) EXPECT_NEAR(profile->Evaluate(h), 1.0, 1e-12);
}

TEST_F(RockTest, WithoutSplineDataTheInitialiserFailsAfterWritingTheOtherDefaults) {
  // Constructed directly rather than through AllocObject, so that InitDefaults can be called on it
  // by hand and its partial result inspected.
  host::BaseObject bare(ID_ROCK_OBJECT);
  host::FailNextCustomDataAllocations(1);
  // The one refused allocation hits a curve. The call reports failure, yet the plain values it has
  // written stay in the container.
  EXPECT_FALSE(Instance().InitDefaults(&bare));
  host::FailNextCustomDataAllocations(0);
  EXPECT_EQ(bare.Data().GetInt32(ROCK_SEED), 1234);
  EXPECT_EQ(bare.Data().GetFloat(ROCK_SIZE), 100.0);
  EXPECT_FALSE(bare.Data().Contains(ROCK_DETAIL_SPLINE));

  host::FailNextCustomDataAllocations(1);
  // The same failure during a normal allocation must give no object at all, rather than a rock
  // without its curves.
  EXPECT_EQ(host::AllocObject(ID_ROCK_OBJECT), nullptr);
  host::FailNextCustomDataAllocations(0);
}

TEST_F(RockTest, NewSeedFollowsTheClockAndTheOldSeedInOneUndoableStep) {
  // A fixed clock makes the new seed predictable. It has to be in place before the button is
  // pressed.
  host::SetTimerSource([] { return 1234.75; });
  rock->Data().SetInt32(ROCK_SEED, 77);
  shapeworks::SeededRandom random;
  // The clock is cut to whole seconds, so the generator is seeded with 1234 + 77 + 1 = 1312.
  random.Seed(1234 + 77 + 1);
  // The remainder keeps the sign of the draw, so seeds run from -9998 to 9998. A draw of 0.5 gives
  // 50000 % 9999 = 5, and -0.5 gives -5.
  const auto expected = static_cast<std::int32_t>(std::trunc(random.Gaussian() * 100000.0)) % 9999;

  ASSERT_TRUE(host::PressButton(*rock, ROCK_NEW_SEED));
  EXPECT_EQ(rock->Data().GetInt32(ROCK_SEED), expected);
  ASSERT_EQ(document->Undo().Steps().size(), 1u);
  EXPECT_EQ(document->Undo().Steps()[0].entries.size(), 1u);
  EXPECT_EQ(document->Undo().Steps()[0].entries[0].kind, host::HOST_UNDO_CHANGE);
  // One undo must bring back the old seed, which requires the change to be recorded before the new
  // seed is written.
  ASSERT_TRUE(host::DoUndo(*document));
  EXPECT_EQ(rock->Data().GetInt32(ROCK_SEED), 77);
}

TEST_F(RockTest, RenderNoticesFlipTheToggleAndTheTitleImageIsAnswered) {
  host::DescriptionNoticeMessage notice;
  // The first notice turns the missing toggle into true, and the second turns it back to false.
  ASSERT_TRUE(host::SendObjectMessage(*rock, host::HOST_MSG_DESCRIPTION_NOTICE, &notice));
  EXPECT_TRUE(rock->Data().GetBool(ROCK_TOGGLE_STATE));
  host::SendObjectMessage(*rock, host::HOST_MSG_DESCRIPTION_NOTICE, &notice);
  EXPECT_FALSE(rock->Data().GetBool(ROCK_TOGGLE_STATE));

  host::GetBitmapMessage title{host::DescId{ROCK_TITLE_IMAGE, 0, 0}, nullptr};
  host::SendObjectMessage(*rock, host::HOST_MSG_GET_BITMAP, &title);
  ASSERT_NE(title.bitmap, nullptr);  // handed over although the file is missing here
  EXPECT_FALSE(title.bitmap->Loaded());
  // A bitmap request for any parameter other than the title image has to be left unanswered; the
  // seed stands for those here.
  host::GetBitmapMessage other{host::DescId{ROCK_SEED, 0, 0}, nullptr};
  host::SendObjectMessage(*rock, host::HOST_MSG_GET_BITMAP, &other);
  EXPECT_EQ(other.bitmap, nullptr);

  host::ParamValue value;
  ASSERT_TRUE(host::GetObjectParameter(*rock, host::DescId{ROCK_TITLE_IMAGE, 0, 0}, value));
  const auto* button =
      static_cast<const host::BitmapButtonData*>(value.GetCustomData(host::ID_HOST_BITMAP_BUTTON_DATA));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Id().id, ROCK_TITLE_IMAGE);
  // The button data must point back to this very rock.
  EXPECT_EQ(button->Object(), rock->AsLink());
}

TEST_F(RockTest, DrawSetsTheObjectsMatrixAndReportsDrawn) {
  host::BaseDraw view;
  host::Matrix global;
  global.offset = {10.0, 20.0, 30.0};
  const host::DrawContext context(global);
  EXPECT_EQ(Instance().Draw(rock, 0, view, context), host::HOST_DRAW_RESULT_DRAWN);
  EXPECT_EQ(view.DrawingMatrix().offset, global.offset);
  // The matrix is set exactly once and no lines are drawn.
  EXPECT_EQ(view.MatrixSetCount(), 1);
  EXPECT_TRUE(view.Lines().empty());
}

TEST_F(RockTest, TheOutputKeepsItsCacheUntilTheRockChangesAndCarriesTheRocksTags) {
  ASSERT_TRUE(host::EvaluateDocument(*document));
  host::BaseObject* first = rock->GetCache();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), "Rock");
  EXPECT_EQ(host::CountTags(*first, host::HOST_PHONG_TAG), 1);
  EXPECT_EQ(host::CountSentMessages(first->Serial(), host::HOST_MSG_UPDATE), 2);  // builder and output
  EXPECT_EQ(host::CountSentMessages(rock->Serial(), host::HOST_MSG_UPDATE), 1);

  ASSERT_TRUE(host::EvaluateDocument(*document));
  // The same pointer shows that the second evaluation reused the cached object instead of building
  // an equal one.
  EXPECT_EQ(rock->GetCache(), first);

  // A changed setting is enough to make the next evaluation build again.
  rock->Data().SetInt32(ROCK_SEED, 99);
  ASSERT_TRUE(host::EvaluateDocument(*document));
  EXPECT_NE(rock->GetCache(), first);
}

TEST_F(RockTest, WhenTheSphereCannotBePolygonisedTheOutputIsAnEmptyNullObject) {
  // Turning the sphere into polygons is a modeling command, so refusing one stops the build at its
  // start.
  host::FailNextModelingCommands(1);
  ASSERT_TRUE(host::EvaluateDocument(*document));
  host::FailNextModelingCommands(0);
  ASSERT_NE(rock->GetCache(), nullptr);
  EXPECT_EQ(rock->GetCache()->GetType(), host::HOST_NULL_OBJECT);
  EXPECT_TRUE(rock->GetCache()->Tags().empty());
}

}  // namespace
}  // namespace verdanix
