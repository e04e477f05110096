/*
 * Checks how the values stored on a tree object reach the builder. Each test puts a tree into a
 * document through SceneWith and reads it with ReadBuilderSettings; the first two write container
 * values, the clock or links beforehand and compare single members. The last one leaves the
 * defaults alone and runs the settings through StartBuild, BuildTrunkSkeleton and
 * GrowBranchLevels, twice, to compare the branch points.
 */
#include "tree/builder/builder_settings.h"

#include <gtest/gtest.h>

#include <memory>

#include "host/document.h"
#include "host/plugin_objects.h"
#include "host/spline_data.h"
#include "tree/builder/build_start.h"
#include "tree/builder/level_loop.h"
#include "tree/builder/trunk_skeleton.h"
#include "tree/tree_params.h"
#include "tree/verdanix.h"
#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;
using testing::Finite;

// The document owns the tree; the raw pointer is valid only as long as the document lives, which
// is why both travel together.
struct Scene {
  host::BaseDocument document;
  host::BaseObject* tree = nullptr;
};

std::unique_ptr<Scene> SceneWith(std::unique_ptr<host::BaseObject> tree) {
  auto scene = std::make_unique<Scene>();
  scene->tree = scene->document.InsertObject(std::move(tree));
  return scene;
}

TEST_F(BuilderTest, ReadsLevelSettingsWithTheSeventhLevelsBorrowedMembers) {
  auto scene = SceneWith(std::make_unique<host::BaseObject>(ID_TREE_OBJECT));
  host::BaseContainer& data = scene->tree->Data();
  // The levels array counts from 0, so levels[6] is the seventh. It takes its child distribution
  // from the second level and its tip gap and up alignment from the sixth, but has a length of its
  // own.
  data.SetFloat(TREE_LEVEL2_CHILD_DISTRIBUTION, 1.75);
  data.SetFloat(TREE_LEVEL6_CHILD_TIP_GAP, 3.0);  // presets write the gap as a float
  data.SetFloat(TREE_LEVEL6_UP_ALIGN, 0.4);
  data.SetFloat(TREE_LEVEL7_LENGTH, 12.5);
  data.SetInt32(TREE_LEVEL1_CHILD_COUNT, 4);
  data.SetBool(TREE_ALL_LEVELS_CHILD_FOLLOW_CURVE, true);  // presets write it as a bool
  data.SetInt32(TREE_NOISE_TYPE, 10300);
  const BuilderSettings s = ReadBuilderSettings(*scene->tree, scene->document);
  EXPECT_EQ(s.levels[6].childDistribution, 1.75);
  EXPECT_EQ(s.levels[6].childTipGap, 3);
  EXPECT_EQ(s.levels[5].childTipGap, 3);
  EXPECT_EQ(s.levels[6].upAlign, 0.4);
  EXPECT_EQ(s.levels[6].length, 12.5);
  EXPECT_EQ(s.levels[0].childCount, 4);
  EXPECT_EQ(s.levels[0].radiusInherit, 0.0);
  EXPECT_EQ(s.allLevels.childFollowCurve, 1.0);
  EXPECT_EQ(s.noise.noiseTypeEntry, 10300);
  // With no curve or link stored, both come back empty, which the builder must be able to tell
  // from a set one.
  EXPECT_FALSE(s.growth.levelCurve);
  EXPECT_EQ(s.trunk.path, nullptr);
}

TEST_F(BuilderTest, ReadsTheDocumentClockCurvesAndThePathLink) {
  auto scene = SceneWith(std::make_unique<host::BaseObject>(ID_TREE_OBJECT));
  scene->document.SetFps(25);
  // Two seconds at 25 fps, hence frame 50 below.
  scene->document.SetTime(host::BaseTime(2.0, 1.0));
  host::SplineData curve;
  curve.ResetToLine(2);
  scene->tree->Data().SetCustomData(TREE_PROFILE_SPLINE, curve);
  host::BaseObject* path = scene->document.InsertObject(std::make_unique<host::SplineObject>(2));
  scene->tree->Data().SetLink(TREE_TRUNK_PATH, path->AsLink());
  BuilderSettings s = ReadBuilderSettings(*scene->tree, scene->document);
  EXPECT_EQ(s.clock.fps, 25.0);
  EXPECT_EQ(FrameNumber(s.clock.fps, s.clock.current), 50);
  ASSERT_TRUE(s.trunk.profile);
  EXPECT_DOUBLE_EQ(s.trunk.profile(0.25), curve.Evaluate(0.25));
  EXPECT_EQ(s.trunk.path, path);

  // A link to an object that is no spline reads as no path at all.
  host::BaseObject* notASpline =
      scene->document.InsertObject(std::make_unique<host::BaseObject>(host::HOST_NULL_OBJECT));
  scene->tree->Data().SetLink(TREE_TRUNK_PATH, notASpline->AsLink());
  EXPECT_EQ(ReadBuilderSettings(*scene->tree, scene->document).trunk.path, nullptr);
}

TEST_F(BuilderTest, TheDefaultTreeGrowsFiniteAndRepeatable) {
  // Registration has to come before AllocObject, which finds the Verdanix allocator by its id; the
  // plain objects of the tests above do without it.
  ASSERT_TRUE(host::RegisterObjectPlugin(ID_TREE_OBJECT, "Verdanix", host::HOST_OBJECT_GENERATOR,
                                         &Verdanix::Alloc, "oVerdanix", nullptr, 0));
  std::unique_ptr<host::BaseObject> tree = host::AllocObject(ID_TREE_OBJECT);
  ASSERT_NE(tree, nullptr);
  auto scene = SceneWith(std::move(tree));
  const BuilderSettings s = ReadBuilderSettings(*scene->tree, scene->document);
  // The order is fixed, as each stage takes the result of the one before. Both runs share the
  // settings and begin with a fresh wind state, so a difference between them could only come from
  // state kept elsewhere.
  const auto grow = [&s] {
    const BuildStart start = StartBuild(s, {});
    const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
    return GrowBranchLevels(s, start, trunk);
  };
  const GrownBranches a = grow();
  const GrownBranches b = grow();
  ASSERT_FALSE(a.levels.empty());
  EXPECT_EQ(a.levels[0].branchCount, s.trunk.childCount);
  // Equal counts come first, since the loop indexes both arrays by the count of one.
  ASSERT_EQ(a.allBranchPoints.Count(), b.allBranchPoints.Count());
  for (std::int64_t i = 0; i < a.allBranchPoints.Count(); ++i) {
    // A NaN is unequal even to itself, so testing for finite values first tells a bad point from
    // one that merely differs between runs.
    ASSERT_TRUE(Finite(a.allBranchPoints[i])) << i;
    ASSERT_EQ(a.allBranchPoints[i], b.allBranchPoints[i]) << i;
  }
}

}  // namespace
}  // namespace verdanix
