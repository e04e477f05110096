/*
 * Presses the wind bake and clear buttons and checks what they leave behind. A bake steps through
 * the document's frame range, adds one key per frame to a track on the flower and reports its
 * progress on the status bar. While it runs, preview and build switches on the objects are forced;
 * afterwards the switches, the status bar and the document time are set again. Hooks that run
 * before each evaluation let the tests see the state during the bake.
 */
#include <vector>

#include "flower/flower_params.h"
#include "host/animation.h"
#include "host/param_value.h"
#include "shared/wind_bake_track.h"
#include "tree/tree_params.h"
#include "verdanix/flower/flower_buttons_fixture.h"

namespace verdanix {
namespace {

// Both ends belong to the range, so 0 to 90 means 91 frames. The current frame may lie outside it;
// tests use it to see whether the time is put back.
void SetRange(host::BaseDocument& document, std::int32_t first, std::int32_t last, std::int32_t current) {
  const std::int32_t fps = document.GetFps();
  document.SetMinTime(host::BaseTime::FromFrame(first, fps));
  document.SetMaxTime(host::BaseTime::FromFrame(last, fps));
  document.SetTime(host::BaseTime::FromFrame(current, fps));
}

// Gives null when the object has no bake track. The cast is there only to call GetCurve on a track
// found through a const object.
const host::CCurve* BakedCurve(const host::BaseObject& object) {
  const host::CTrack* track = FindFloatTrack(object, FLOWER_BAKED_WIND_TIME);
  return track != nullptr ? const_cast<host::CTrack*>(track)->GetCurve(false) : nullptr;
}

// Records what the status bar shows for as long as it lives. The observer holds this, so an
// instance must stay where it was made. The two public members are declared before the handle and
// are thus constructed before the observer is registered.
class StatusPercentages {
 public:
  StatusPercentages()
      : handle_(host::AddStatusObserver([this](const host::StatusBarState& s) {
          // Negative percentages and direct repeats are dropped, so seen lists only the steps of
          // the bar.
          if (s.percentage >= 0 && (seen.empty() || seen.back() != s.percentage)) seen.push_back(s.percentage);
          // An empty text is ignored; otherwise clearing the bar at the end would wipe the text
          // the test wants to read.
          if (!s.text.empty()) text = s.text;
        })) {}
  ~StatusPercentages() { host::RemoveStatusObserver(handle_); }
  std::vector<int> seen;
  std::string text;

 private:
  int handle_;
};

TEST_F(FlowerButtons, BakeOverZeroToNinetyKeysEveryFrameAndRunsTheBarToTheEnd) {
  SetRange(*document, 0, 90, 17);
  StatusPercentages status;
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  const host::CCurve* curve = BakedCurve(*flower);
  ASSERT_NE(curve, nullptr);
  ASSERT_EQ(curve->GetKeyCount(), 91);
  // Key times are in seconds at 30 frames per second, so frame 45 sits at 1.5.
  for (std::int32_t f = 0; f <= 90; ++f) EXPECT_DOUBLE_EQ(curve->GetKey(f).time, f / 30.0);
  EXPECT_EQ(status.text, "Caching Wind Simulation");
  ASSERT_FALSE(status.seen.empty());
  EXPECT_EQ(status.seen.front(), 0);
  EXPECT_EQ(status.seen.back(), 100);
  // The bar must be back in its empty state, and below, the document back at frame 17, where it
  // stood before the press.
  EXPECT_EQ(host::GetStatus(), host::StatusBarState{});
  EXPECT_EQ(Instance(*flower).wind.bakeFirstFrame, 0);
  EXPECT_EQ(Instance(*flower).wind.bakeLastFrame, 90);
  EXPECT_EQ(document->GetTime().GetFrame(30), 17);
  EXPECT_TRUE(flower->Data().GetBool(FLOWER_WIND_ANIMATE));
  EXPECT_TRUE(flower->Data().GetBool(FLOWER_USE_BAKED_WIND));
  EXPECT_TRUE(document->Undo().Steps().empty());
  EXPECT_GE(host::CountSentMessages(flower->Serial(), host::HOST_MSG_UPDATE), 1);
}

TEST_F(FlowerButtons, BakeOverTenToTwentyShowsItsProgressOverItsOwnRange) {
  SetRange(*document, 10, 20, 0);
  StatusPercentages status;
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  ASSERT_EQ(BakedCurve(*flower)->GetKeyCount(), 11);
  EXPECT_DOUBLE_EQ(BakedCurve(*flower)->GetKey(0).time, 10 / 30.0);
  // Progress is measured from the first frame of the range: frame 13 is 3 of 10 steps, which is
  // 30. Measured from frame 0 it would begin at 50.
  EXPECT_EQ(status.seen, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
}

TEST_F(FlowerButtons, BakeOfADocumentEndingAtFrameZeroKeysOneFrame) {
  SetRange(*document, 0, 0, 0);
  StatusPercentages status;
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  EXPECT_EQ(BakedCurve(*flower)->GetKeyCount(), 1);
  // With one frame the range has no length to divide by, and the bar shows 0 alone.
  EXPECT_EQ(status.seen, (std::vector<int>{0}));
}

TEST_F(FlowerButtons, BakeOfNegativeFramesKeepsTheBarInRange) {
  SetRange(*document, -5, -1, 0);
  StatusPercentages status;
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  EXPECT_EQ(BakedCurve(*flower)->GetKeyCount(), 5);
  // Five frames make four steps of 25; frame -3 is halfway and shows 50.
  EXPECT_EQ(status.seen, (std::vector<int>{0, 25, 50, 75, 100}));
}

TEST_F(FlowerButtons, ASecondBakeReusesTheTrackAndAClearEmptiesIt) {
  SetRange(*document, 0, 10, 0);
  Press(*flower, FLOWER_BAKE_WIND);
  const host::CTrack* track = FindFloatTrack(*flower, FLOWER_BAKED_WIND_TIME);
  SetRange(*document, 5, 15, 0);
  Press(*flower, FLOWER_BAKE_WIND);
  EXPECT_EQ(flower->Tracks().size(), 1u);
  EXPECT_EQ(FindFloatTrack(*flower, FLOWER_BAKED_WIND_TIME), track);
  EXPECT_EQ(Instance(*flower).wind.bakeTrack, track);
  // The two ranges share frames 5 to 10, whose keys are replaced and not doubled: 11 + 11 - 6 =
  // 16.
  EXPECT_EQ(BakedCurve(*flower)->GetKeyCount(), 16);  // frames 0..4 of the first bake stay

  const std::int32_t updates = host::UpdateEventCount();
  EXPECT_TRUE(Press(*flower, FLOWER_CLEAR_WIND_CACHE));
  // Clearing removes the keys but keeps the track, so pointers to it, such as the one in the wind
  // state, stay valid.
  ASSERT_EQ(FindFloatTrack(*flower, FLOWER_BAKED_WIND_TIME), track);
  EXPECT_EQ(BakedCurve(*flower)->GetKeyCount(), 0);
  EXPECT_FALSE(flower->Data().GetBool(FLOWER_USE_BAKED_WIND));
  EXPECT_EQ(flower->Data().GetFloat(FLOWER_BAKED_WIND_TIME), 1.0);
  EXPECT_EQ(host::UpdateEventCount(), updates + 1);
  EXPECT_TRUE(document->Undo().Steps().empty());
}

TEST_F(FlowerButtons, ClearOnANeverBakedObjectChangesNothing) {
  // Without a track the clear leaves even this switch on, whereas after a bake it turns it off.
  // The container is compared whole, and no update event may be sent.
  flower->Data().SetBool(FLOWER_USE_BAKED_WIND, true);
  const host::BaseContainer before = flower->Data();
  EXPECT_TRUE(Press(*flower, FLOWER_CLEAR_WIND_CACHE));
  EXPECT_TRUE(flower->Data() == before);
  EXPECT_TRUE(flower->Tracks().empty());
  EXPECT_EQ(host::UpdateEventCount(), 0);
}

TEST_F(FlowerButtons, BakeSwitchesEveryTreeAndFlowerForItsDurationAndBackAfter) {
  SetRange(*document, 0, 3, 0);
  host::BaseObject* tree = document->InsertObject(host::AllocObject(ID_TREE_OBJECT));
  // The second flower lies under the tree, so the bake has to walk down the hierarchy to reach it.
  host::BaseObject* nested = tree->InsertUnder(host::AllocObject(ID_FLOWER_OBJECT));
  tree->Data().SetBool(TREE_BUILD_ALLOWED, false);
  nested->Data().SetBool(FLOWER_BAKE_PREVIEW, true);
  std::vector<bool> treeAllowed;
  std::vector<bool> nestedPreview;
  // Called before each evaluation, so the range 0 to 3 gives four entries. The lambda holds local
  // variables by reference and must be removed before they go.
  const int handle = host::AddBeforeEvaluationStep([&](host::BaseDocument&) {
    treeAllowed.push_back(tree->Data().GetBool(TREE_BUILD_ALLOWED));
    nestedPreview.push_back(nested->Data().GetBool(FLOWER_BAKE_PREVIEW) && flower->Data().GetBool(FLOWER_BAKE_PREVIEW));
  });
  EXPECT_TRUE(Press(*flower, FLOWER_BAKE_WIND));
  host::RemoveBeforeEvaluationStep(handle);
  EXPECT_EQ(treeAllowed, std::vector<bool>(4, false));
  EXPECT_EQ(nestedPreview, std::vector<bool>(4, true));
  // Afterwards every tree builds and no flower previews, whatever they held before.
  EXPECT_TRUE(tree->Data().GetBool(TREE_BUILD_ALLOWED));
  EXPECT_FALSE(nested->Data().GetBool(FLOWER_BAKE_PREVIEW));
  EXPECT_FALSE(flower->Data().GetBool(FLOWER_BAKE_PREVIEW));
}

TEST_F(FlowerButtons, BakeForcesThePreviewsOnAndPutsThemBack) {
  struct Case {
    bool preview;
    bool simple;
    bool bakePreview;
    bool previewAfter;
    bool simpleAfter;
  };
  // The two previews return to what they were, except in the last case: if the bake preview was
  // already on before the press, both end up on.
  for (const Case c : {Case{false, false, false, false, false}, Case{true, false, false, true, false},
                       Case{false, true, false, false, true}, Case{false, false, true, true, true}}) {
    SetRange(*document, 0, 2, 0);
    host::BaseObject* object = AddFlower();
    object->Data().SetBool(FLOWER_EDITOR_PREVIEW, c.preview);
    object->Data().SetBool(FLOWER_EDITOR_PREVIEW_SIMPLE, c.simple);
    object->Data().SetBool(FLOWER_BAKE_PREVIEW, c.bakePreview);
    std::vector<bool> during;
    const int handle = host::AddBeforeEvaluationStep([&](host::BaseDocument&) {
      during.push_back(object->Data().GetBool(FLOWER_EDITOR_PREVIEW) &&
                       object->Data().GetBool(FLOWER_EDITOR_PREVIEW_SIMPLE));
    });
    Press(*object, FLOWER_BAKE_WIND);
    host::RemoveBeforeEvaluationStep(handle);
    EXPECT_EQ(during, std::vector<bool>(3, true));
    EXPECT_EQ(object->Data().GetBool(FLOWER_EDITOR_PREVIEW), c.previewAfter);
    EXPECT_EQ(object->Data().GetBool(FLOWER_EDITOR_PREVIEW_SIMPLE), c.simpleAfter);
  }
}

TEST_F(FlowerButtons, AFailedKeyEndsTheBakeRestoredWithoutTurningTheBakedWindOn) {
  SetRange(*document, 0, 10, 4);
  flower->Data().SetBool(FLOWER_EDITOR_PREVIEW, false);
  // Three keys succeed and the fourth fails, so the curve keeps frames 0 to 2.
  host::FailKeyAdditionsAfter(3);
  EXPECT_FALSE(Press(*flower, FLOWER_BAKE_WIND));
  EXPECT_EQ(BakedCurve(*flower)->GetKeyCount(), 3);
  EXPECT_FALSE(flower->Data().GetBool(FLOWER_USE_BAKED_WIND));
  // Wind animation is switched on by the bake and stays on after the failure; only the switch for
  // using the baked wind waits for success.
  EXPECT_TRUE(flower->Data().GetBool(FLOWER_WIND_ANIMATE));
  EXPECT_FALSE(flower->Data().GetBool(FLOWER_EDITOR_PREVIEW));
  EXPECT_FALSE(flower->Data().GetBool(FLOWER_BAKE_PREVIEW));
  EXPECT_EQ(document->GetTime().GetFrame(30), 4);
  EXPECT_EQ(host::GetStatus(), host::StatusBarState{});
  EXPECT_GE(host::CountSentMessages(flower->Serial(), host::HOST_MSG_UPDATE), 1);
}

// An object in no document has no frame range to step through. The press still returns true, but
// no track is made and the animation switch stays off.
TEST_F(FlowerButtons, BakeOfAnObjectOutsideADocumentDoesNothing) {
  auto loose = host::AllocObject(ID_FLOWER_OBJECT);
  EXPECT_TRUE(Press(*loose, FLOWER_BAKE_WIND));
  EXPECT_TRUE(loose->Tracks().empty());
  EXPECT_FALSE(loose->Data().GetBool(FLOWER_WIND_ANIMATE));
}

}  // namespace
}  // namespace verdanix
