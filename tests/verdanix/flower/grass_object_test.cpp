/*
 * Follows a flower generator's instance data through its life: what construction leaves in it,
 * what destruction hands back, and what a copy takes over. The first test looks at a bare
 * instance, while the others make flower objects through the fixture and reach the instance behind
 * each one. State on the instance and settings in the object's container are treated differently
 * by a copy.
 */
#include <gtest/gtest.h>

#include "host/allocator.h"
#include "host/document.h"
#include "host/material.h"
#include "verdanix/flower/flower_fixture.h"
#include "verdanix/shared/fresh_instance.h"

namespace verdanix {
namespace {

class GrassObject : public FlowerFixture {};

TEST_F(GrassObject, AFreshInstanceHoldsNothing) {
  const testing::FreshInstance<Grass> fresh;
  const Grass* grass = fresh.Get();
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->currentFrame, 0);
  EXPECT_EQ(grass->presetPressCount, 0);
  EXPECT_EQ(grass->wind.bakeFirstFrame, 0);
  EXPECT_EQ(grass->wind.bakeLastFrame, 0);
  EXPECT_FALSE(grass->fullDetail);
  EXPECT_EQ(grass->wind.accumulatedTime, 0.0);
  EXPECT_EQ(grass->wind.time, 0.0);
  EXPECT_FALSE(grass->distributionChanged);
  EXPECT_EQ(grass->wind.bakeTrack, nullptr);
  for (const host::SelectionTag* tag : grass->selectionTags) EXPECT_EQ(tag, nullptr);
  const flower::FlowerBuildRecord& last = grass->lastBuild;
  for (std::int32_t count : last.polygonCounts) EXPECT_EQ(count, 0);
  const flower::InstanceCounts& instances = last.instances;
  // The counts share one check, so a failure prints the wrong value but not which count held it.
  for (std::int32_t count :
       {instances.bladesPerStem, instances.sepalsPerFlower, instances.petalsPerFlower, instances.branchPetalsPerFlower,
        instances.stemBlades, instances.leaves, instances.branches, instances.subBranches, instances.branchLeaves,
        instances.filaments, instances.branchFilaments, last.plantTotal, grass->branchLeafPreviewCount,
        grass->branchLeafPreviewPoints, grass->distributionDirtyCount, last.grassBladeCount, last.stemCount,
        last.plantPositionCount}) {
    EXPECT_EQ(count, 0);
  }
  for (std::int32_t n : grass->previewLineCounts) EXPECT_EQ(n, 0);
  for (std::int32_t n : grass->previewLinePoints) EXPECT_EQ(n, 0);
  // Capacity is compared because an array that had grown and been emptied again could still own
  // storage.
  EXPECT_EQ(grass->lastBuild.stigmaLengthFractions.Capacity(), 0);
  EXPECT_EQ(grass->lastBuild.branchStigmaLengthFractions.Capacity(), 0);
  for (const host::VectorArray& lines : grass->previewLines) EXPECT_EQ(lines.Capacity(), 0);
  EXPECT_FALSE(grass->materialsCreated);
  for (const host::BaseMaterial* m : grass->partMaterials) EXPECT_EQ(m, nullptr);
  EXPECT_EQ(grass->lastBuild.distributionMatrix, host::Matrix{});
  // Pins the x axis by value, so that the comparison with a default matrix above cannot pass for
  // two all-zero matrices.
  EXPECT_EQ(grass->lastBuild.distributionMatrix.xAxis, (host::Vector{1.0, 0.0, 0.0}));
}

TEST_F(GrassObject, DestructionReturnsTheArraysAndLeavesTheMaterialsInTheDocument) {
  host::BaseDocument document;
  host::BaseMaterial* material = document.InsertMaterial(std::make_unique<host::BaseMaterial>(5703));
  ASSERT_NE(material, nullptr);
  // Taken after the material is in the document, so whatever the two hold counts on both sides of
  // the comparison.
  const host::AllocatorStats before = host::GetAllocatorStats();
  {
    auto flower = NewFlower();
    ASSERT_NE(flower, nullptr);
    Grass* grass = Instance(*flower);
    // Growing the arrays gives the destructor memory to return; untouched arrays would prove
    // nothing.
    grass->lastBuild.stigmaLengthFractions.Append(0.5);
    grass->lastBuild.branchStigmaLengthFractions.Append(1.0);
    grass->previewLines[9].Append({1, 2, 3});
    grass->partMaterials[0] = material;
  }
  EXPECT_EQ(host::GetAllocatorStats().live, before.live);
  // The instance only pointed at the material, so the document must still list it once the flower
  // is gone.
  EXPECT_EQ(document.Materials().size(), 1u);
}

TEST_F(GrassObject, ACopyStartsWithTheConstructedState) {
  auto flower = NewFlower();
  ASSERT_NE(flower, nullptr);
  Grass* grass = Instance(*flower);
  // Each value differs from its constructed one, so a copy that carried it over would show.
  grass->wind.accumulatedTime = 4.5;
  grass->wind.bakeFirstFrame = 12;
  grass->presetPressCount = 3;
  grass->materialsCreated = true;
  flower->Data().SetInt32(FLOWER_SEED, 99);
  auto copy = host::CopyObject(*flower);
  ASSERT_NE(copy, nullptr);
  const Grass* copied = Instance(*copy);
  EXPECT_EQ(copied->wind.accumulatedTime, 0.0);
  EXPECT_EQ(copied->wind.bakeFirstFrame, 0);
  EXPECT_EQ(copied->presetPressCount, 0);
  EXPECT_FALSE(copied->materialsCreated);
  EXPECT_EQ(copy->Data(), flower->Data());
}

}  // namespace
}  // namespace verdanix
