/*
 * Checks the life of a tree's instance data: empty when new, fully released when destroyed, and
 * partly reset when copied. The instance is reached through the host object that owns it, so the
 * tests act on the object and then look at the instance or at the allocator's counts.
 */
#include <gtest/gtest.h>

#include "host/allocator.h"
#include "host/plugin_objects.h"
#include "verdanix/shared/fresh_instance.h"
#include "verdanix/tree/tree_fixture.h"

namespace verdanix {
namespace {

class VerdanixObject : public TreeFixture {};

TEST_F(VerdanixObject, AFreshInstanceIsEmpty) {
  const testing::FreshInstance<Verdanix> fresh;
  const Verdanix* tree = fresh.Get();
  ASSERT_NE(tree, nullptr);
  EXPECT_TRUE(tree->lastBuild.trunkSkeleton.Empty());
  // Capacity is checked as well as emptiness, so a new instance may not reserve memory in advance.
  EXPECT_EQ(tree->lastBuild.trunkSkeleton.Capacity(), 0);
  for (const host::VectorArray& level : tree->lastBuild.levelSkeletons) EXPECT_EQ(level.Capacity(), 0);
  EXPECT_FALSE(tree->lastBuild.keepSkeleton);
  EXPECT_EQ(tree->lastBuild.extentsMin, host::Vector{});
  EXPECT_EQ(tree->lastBuild.extentsMax, host::Vector{});
  EXPECT_EQ(tree->presetPressCount, 0);
  EXPECT_EQ(tree->pathSplineClone, nullptr);
}

TEST_F(VerdanixObject, DestructionReturnsEveryArrayAndLeftoverSplineCopy) {
  // The inner block ends the tree's life before the live count is compared with this starting
  // point.
  const host::AllocatorStats before = host::GetAllocatorStats();
  {
    auto tree = NewTree();
    ASSERT_NE(tree, nullptr);
    Verdanix* instance = Instance(*tree);
    instance->lastBuild.trunkSkeleton.Append({1, 2, 3});
    instance->lastBuild.levelBranchCounts.Append(4);
    instance->lastBuild.fruitFrames.Append(host::Matrix{});
    instance->lastBuild.levelSkeletons[6].Append({0, 1, 0});
    instance->lastBuild.trunkProfile.Append(0.5);
    // A pass that ended early leaves its spline copies behind; they go with the object.
    instance->pathSplineClone = std::make_unique<host::SplineObject>(3);
    instance->shapeSplineClone = std::make_unique<host::SplineObject>(2);
  }
  EXPECT_EQ(host::GetAllocatorStats().live, before.live);
}

// The parameters must travel with the copy while the button counters and flags start again. The
// value 99 makes the container comparison cover a parameter that was explicitly set.
TEST_F(VerdanixObject, ACopyStartsWithFreshButtonState) {
  auto tree = NewTree();
  ASSERT_NE(tree, nullptr);
  Instance(*tree)->presetPressCount = 3;
  Instance(*tree)->materialsCreated = true;
  tree->Data().SetInt32(10022, 99);
  auto copy = host::CopyObject(*tree);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Instance(*copy)->presetPressCount, 0);
  EXPECT_FALSE(Instance(*copy)->materialsCreated);
  EXPECT_EQ(copy->Data(), tree->Data());
}

}  // namespace
}  // namespace verdanix
