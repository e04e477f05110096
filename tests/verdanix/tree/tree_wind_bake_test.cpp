/*
 * Presses the wind bake and clear buttons of a tree and checks what they leave behind: the keys of
 * the two baked tracks, the user's switches, the document time and the status bar. The fixture
 * sets a document of frames 0 to 90 at 30 frames a second with a constant wind, and the tests read
 * the tracks back by parameter id. A bake changes switches while it runs, so some tests record
 * them from a hook that runs before each evaluation, and one makes key additions fail partway to
 * see the restore.
 */
#include <vector>

#include "flower/grass.h"
#include "host/evaluation.h"
#include "scatter/qv_scatter.h"
#include "tree/tree_params.h"
#include "verdanix/tree/tree_buttons_fixture.h"

namespace verdanix {
namespace {

host::DescId FloatId(std::int32_t id) { return host::DescId{id, host::HOST_DTYPE_REAL, 0}; }

class TreeWindBake : public TreeButtons {
 protected:
  // The base set-up comes first because the lines after it use its document and tree. Frame 17 is
  // neither the first nor the last frame of the range, so a bake that left the time at either end
  // would show.
  void SetUp() override {
    TreeButtons::SetUp();
    document->SetFps(30);
    document->SetMinTime(host::BaseTime::FromFrame(0, 30));
    document->SetMaxTime(host::BaseTime::FromFrame(90, 30));
    document->SetTime(host::BaseTime::FromFrame(17, 30));
    // The callback holds `this`, so TearDown removes it before the fixture goes away.
    statusObserver = host::AddStatusObserver([this](const host::StatusBarState& s) { statuses.push_back(s); });
    tree->Data().SetFloat(TREE_WIND_STRENGTH, 0.8);
    tree->Data().SetFloat(TREE_WIND_SPEED, 0.25);
  }
  void TearDown() override {
    host::RemoveStatusObserver(statusObserver);
    TreeButtons::TearDown();
  }

  // Null when the tree has no track for `id`. Tests that dereference the result directly count on
  // a bake having made the track.
  const host::CCurve* Curve(std::int32_t id) const {
    host::CTrack* track = host::FindTrack(*tree, FloatId(id));
    return track != nullptr ? track->GetCurve(false) : nullptr;
  }

  // The switches a bake changes, set to a mixture so that a restore cannot pass by accident.
  void SetUserSwitches() {
    host::BaseContainer& data = tree->Data();
    data.SetBool(TREE_WIND_ANIMATE, false);
    data.SetBool(TREE_LEAVES_ON, true);
    data.SetBool(TREE_FRUITS_ON, false);
    data.SetBool(TREE_ATTACH_A_ON, true);
    data.SetBool(TREE_ATTACH_B_ON, false);
    data.SetBool(TREE_ATTACH_TOP_ON, true);
    data.SetBool(TREE_ATTACH_TRUNK_ON, true);
    data.SetBool(TREE_KEEP_SKELETON, false);
    data.SetBool(TREE_BUILD_GEOMETRY, true);
    data.SetBool(TREE_BUILD_ALLOWED, true);
  }

  // Mirrors the values of SetUserSwitches, so the two must change together. Only the wind switch
  // may differ: a finished bake leaves it on, a failed one puts back the off it found.
  void ExpectUserSwitchesBack(bool windAnimate) const {
    const host::BaseContainer& data = tree->Data();
    EXPECT_EQ(data.GetBool(TREE_WIND_ANIMATE), windAnimate);
    EXPECT_TRUE(data.GetBool(TREE_LEAVES_ON));
    EXPECT_FALSE(data.GetBool(TREE_FRUITS_ON));
    EXPECT_TRUE(data.GetBool(TREE_ATTACH_A_ON));
    EXPECT_FALSE(data.GetBool(TREE_ATTACH_B_ON));
    EXPECT_TRUE(data.GetBool(TREE_ATTACH_TOP_ON));
    EXPECT_TRUE(data.GetBool(TREE_ATTACH_TRUNK_ON));
    EXPECT_FALSE(data.GetBool(TREE_KEEP_SKELETON));
    EXPECT_TRUE(data.GetBool(TREE_BUILD_GEOMETRY));
    EXPECT_TRUE(data.GetBool(TREE_BUILD_ALLOWED));
    EXPECT_FALSE(data.GetBool(TREE_WIND_BAKING));
    EXPECT_EQ(document->GetTime().GetFrame(30), 17);
    EXPECT_TRUE(host::GetStatus().text.empty());
  }

  int statusObserver = 0;
  std::vector<host::StatusBarState> statuses;
};

TEST_F(TreeWindBake, KeysEveryFrameOnBothTracks) {
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  const host::CCurve* strength = Curve(TREE_BAKED_WIND_STRENGTH);
  const host::CCurve* time = Curve(TREE_BAKED_WIND_TIME);
  ASSERT_NE(strength, nullptr);
  ASSERT_NE(time, nullptr);
  ASSERT_EQ(strength->GetKeyCount(), 91);
  ASSERT_EQ(time->GetKeyCount(), 91);
  // The running time is keyed before the frame's own step is added: key 0 holds 0, key 4 holds 1.0
  // and key 90 holds 22.5. The step of 0.25 is exact in binary, so the sums can be compared for
  // equality.
  double expectedTime = 0.0;
  for (std::int32_t f = 0; f <= 90; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(strength->GetKey(f).time, host::BaseTime::FromFrame(f, 30).Seconds());
    EXPECT_EQ(time->GetKey(f).time, host::BaseTime::FromFrame(f, 30).Seconds());
    EXPECT_EQ(strength->GetKey(f).value, 0.8);
    EXPECT_EQ(time->GetKey(f).value, expectedTime);
    expectedTime += 0.25;
  }
  EXPECT_TRUE(tree->Data().GetBool(TREE_USE_BAKED_WIND));
}

// Repeats the spring by hand: the pull towards the target is added to the velocity, the sum is
// damped, and only then does the position move. From rest at 0 with a target of 3, one step gives
// a velocity of 3 * 0.3 * 0.8 = 0.72 and a position of 0.72.
TEST_F(TreeWindBake, StrengthKeysFollowTheSpringWhenTheStrengthIsAnimated) {
  tree->Data().SetFloat(TREE_WIND_STIFFNESS, 0.3);
  tree->Data().SetFloat(TREE_WIND_DAMPING, 0.2);
  host::CTrack* driver = host::InsertTrack(*tree, FloatId(TREE_WIND_STRENGTH));
  driver->GetCurve()->AddKey(0.0)->value = 0.0;
  driver->GetCurve()->AddKey(1.0)->value = 3.0;
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));

  const host::CCurve* strength = Curve(TREE_BAKED_WIND_STRENGTH);
  ASSERT_EQ(strength->GetKeyCount(), 91);
  double velocity = 0.0;
  double position = 0.0;
  for (std::int32_t f = 1; f <= 90; ++f) {
    // Reading the target from the driver's own curve keeps the test free of assumptions about how
    // the curve interpolates between its two keys.
    const double target = *driver->GetCurve()->GetValue(host::BaseTime::FromFrame(f, 30).Seconds());
    velocity = ((target - position) * 0.3 + velocity) * (1.0 - 0.2);
    position += velocity;
    EXPECT_DOUBLE_EQ(strength->GetKey(f).value, position) << f;
  }
}

TEST_F(TreeWindBake, PutsEverySwitchBackAfterwards) {
  SetUserSwitches();
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  ExpectUserSwitchesBack(true);
  ASSERT_FALSE(statuses.empty());
  // The last status is the emptied bar that ExpectUserSwitchesBack checks, so the final progress
  // report is the one before it.
  EXPECT_EQ(statuses[statuses.size() - 2].text, "Caching Wind Simulation");
  EXPECT_EQ(statuses[statuses.size() - 2].percentage, 100);
  EXPECT_GE(host::CountSentMessages(tree->Serial(), host::HOST_MSG_UPDATE), 1);
}

TEST_F(TreeWindBake, AForcedKeyFailurePutsEverythingBack) {
  SetUserSwitches();
  auto scatter = std::make_unique<host::BaseObject>(ID_SCATTER_OBJECT);
  host::BaseObject* parent = document->InsertObject(std::move(scatter));
  // Moving the tree under the scatter object hands the same object over, which the next check
  // confirms, so the fixture's `tree` pointer stays usable.
  host::BaseObject* child = parent->InsertUnder(document->RemoveObject(tree));
  ASSERT_EQ(child, tree);
  // Ten additions succeed before the failure. Each frame keys both tracks, so frames 0 to 4 are
  // complete and each track ends with 5 keys; a failed bake keeps them but does not turn baked
  // wind on.
  host::FailKeyAdditionsAfter(10);

  EXPECT_FALSE(Press(*tree, TREE_BAKE_WIND));
  ExpectUserSwitchesBack(false);
  EXPECT_FALSE(tree->Data().GetBool(TREE_USE_BAKED_WIND));
  EXPECT_TRUE(parent->IsEnabled());
  EXPECT_EQ(Curve(TREE_BAKED_WIND_STRENGTH)->GetKeyCount(), 5);
  EXPECT_EQ(Curve(TREE_BAKED_WIND_TIME)->GetKeyCount(), 5);

  // The user's build switch survives for the next bake.
  host::FailKeyAdditionsAfter(-1);
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  EXPECT_TRUE(tree->Data().GetBool(TREE_BUILD_GEOMETRY));
}

// Not a plain restore: with building disallowed beforehand, the geometry switch comes out off
// although it was on, and the allowed switch comes out on.
TEST_F(TreeWindBake, BuildGeometryStaysOffWhenBuildingWasNotAllowed) {
  SetUserSwitches();
  tree->Data().SetBool(TREE_BUILD_ALLOWED, false);
  Press(*tree, TREE_BAKE_WIND);
  EXPECT_FALSE(tree->Data().GetBool(TREE_BUILD_GEOMETRY));
  EXPECT_TRUE(tree->Data().GetBool(TREE_BUILD_ALLOWED));
}

// With `directParent` false a null object stands between the scatter object and the tree.
struct ScatterCase {
  bool directParent;
  bool enabledBefore;
};

class TreeWindBakeScatter : public TreeWindBake, public ::testing::WithParamInterface<ScatterCase> {};

TEST_P(TreeWindBakeScatter, SwitchesOnlyADirectScatterParentOffWhileBaking) {
  const ScatterCase c = GetParam();
  host::BaseObject* scatter = document->InsertObject(std::make_unique<host::BaseObject>(ID_SCATTER_OBJECT));
  scatter->SetEnabled(c.enabledBefore);
  host::BaseObject* holder = scatter;
  if (!c.directParent) holder = scatter->InsertUnder(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  holder->InsertUnder(document->RemoveObject(tree));

  std::vector<bool> enabledWhileBaking;
  // The hook writes to a local vector by reference, so it is removed before the test ends.
  const int watch =
      host::AddBeforeEvaluationStep([&](host::BaseDocument&) { enabledWhileBaking.push_back(scatter->IsEnabled()); });
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  host::RemoveBeforeEvaluationStep(watch);

  ASSERT_EQ(enabledWhileBaking.size(), 92u);  // 91 frames and the final evaluation
  EXPECT_EQ(enabledWhileBaking.front(), c.directParent ? false : c.enabledBefore);
  EXPECT_EQ(scatter->IsEnabled(), c.enabledBefore);
}

// The second case starts with the scatter object already off, which catches a restore that simply
// switches it on.
INSTANTIATE_TEST_SUITE_P(Cases, TreeWindBakeScatter,
                         ::testing::Values(ScatterCase{true, true}, ScatterCase{true, false},
                                           ScatterCase{false, true}));

// The nested tree and the flower sit under a null object, so the bake has to search the hierarchy
// rather than only the pressed tree or the top level. The last of the 92 evaluations already sees
// the normal modes, so the switches must go back before it, not after.
TEST_F(TreeWindBake, SwitchesEveryGeneratorOfTheDocumentIntoBakeModeAndBack) {
  host::BaseObject* null = document->InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  host::BaseObject* nestedTree = null->InsertUnder(NewTree());
  host::BaseObject* flower = null->InsertUnderLast(std::make_unique<host::BaseObject>(ID_FLOWER_OBJECT));
  std::vector<bool> treesAllowed;
  std::vector<std::int32_t> flowerPreview;
  const int watch = host::AddBeforeEvaluationStep([&](host::BaseDocument&) {
    // Joined with "or", so a false entry proves that both trees were off.
    treesAllowed.push_back(tree->Data().GetBool(TREE_BUILD_ALLOWED) || nestedTree->Data().GetBool(TREE_BUILD_ALLOWED));
    flowerPreview.push_back(flower->Data().GetInt32(FLOWER_BAKE_PREVIEW));
  });
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  host::RemoveBeforeEvaluationStep(watch);

  ASSERT_EQ(treesAllowed.size(), 92u);
  EXPECT_FALSE(treesAllowed.front());
  EXPECT_EQ(flowerPreview.front(), 1);
  EXPECT_TRUE(treesAllowed.back());
  EXPECT_EQ(flowerPreview.back(), 0);
}

// Only the time track exists at first, and it must stay the same object. The second bake must
// replace the keys: adding to them would give more than 91.
TEST_F(TreeWindBake, ReusesEachExistingTrackAndMakesOnlyTheMissingOne) {
  host::CTrack* existing = host::InsertTrack(*tree, FloatId(TREE_BAKED_WIND_TIME));
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  EXPECT_EQ(tree->Tracks().size(), 2u);
  EXPECT_EQ(host::FindTrack(*tree, FloatId(TREE_BAKED_WIND_TIME)), existing);
  EXPECT_EQ(existing->GetCurve()->GetKeyCount(), 91);

  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  EXPECT_EQ(tree->Tracks().size(), 2u);
  EXPECT_EQ(Curve(TREE_BAKED_WIND_STRENGTH)->GetKeyCount(), 91);
}

// Both ends of the range are baked, so equal first and last frames still give one key.
TEST_F(TreeWindBake, ADocumentOfOneFrameBakesOneKey) {
  document->SetMaxTime(host::BaseTime::FromFrame(0, 30));
  EXPECT_TRUE(Press(*tree, TREE_BAKE_WIND));
  EXPECT_EQ(Curve(TREE_BAKED_WIND_STRENGTH)->GetKeyCount(), 1);
  EXPECT_EQ(Curve(TREE_BAKED_WIND_TIME)->GetKeyCount(), 1);
}

// Clearing keeps both tracks and removes only their keys; the baked time parameter goes to 1.0,
// not 0.
TEST_F(TreeWindBake, ClearEmptiesTheTracksAndTurnsBakedWindOff) {
  Press(*tree, TREE_BAKE_WIND);
  EXPECT_TRUE(Press(*tree, TREE_CLEAR_WIND_CACHE));
  EXPECT_EQ(tree->Tracks().size(), 2u);
  EXPECT_EQ(Curve(TREE_BAKED_WIND_STRENGTH)->GetKeyCount(), 0);
  EXPECT_EQ(Curve(TREE_BAKED_WIND_TIME)->GetKeyCount(), 0);
  EXPECT_FALSE(tree->Data().GetBool(TREE_USE_BAKED_WIND));
  EXPECT_EQ(tree->Data().GetFloat(TREE_BAKED_WIND_TIME), 1.0);
}

// The switch is turned on by hand with no tracks present. It must stay on, since the whole
// container is compared, and no update event may be sent.
TEST_F(TreeWindBake, ClearOnATreeThatNeverBakedChangesNothing) {
  tree->Data().SetBool(TREE_USE_BAKED_WIND, true);
  const host::BaseContainer before = tree->Data();
  EXPECT_TRUE(Press(*tree, TREE_CLEAR_WIND_CACHE));
  EXPECT_TRUE(tree->Data() == before);
  EXPECT_EQ(host::UpdateEventCount(), 0);
}

}  // namespace
}  // namespace verdanix
