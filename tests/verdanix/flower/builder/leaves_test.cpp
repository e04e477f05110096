/*
 * Tests where leaves sit along a stem or branch, how they turn around a node, and how many and how
 * large they come out. The node and angle helpers are tested directly. The other tests follow the
 * build: FlowerStart comes from the finished settings, leaf places come from built stems or from
 * given nodes, and BuildLeaves appends the leaves to a point list and returns the block that
 * describes them.
 */
#include "flower/builder/leaves.h"

#include <gtest/gtest.h>

#include <vector>

#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

std::vector<std::int32_t> Nodes(const LeafSettings& leaf, std::int32_t Q) {
  const host::IntArray nodes = LeafNodeIndices(leaf, Q);
  return {nodes.begin(), nodes.end()};
}

TEST_F(FlowerBuilderTest, LeafNodesAlongAStem) {
  LeafSettings leaf;
  leaf.placementEnd = 0.2;
  leaf.count = 1;
  // A single leaf node sits at the placementEnd side: 0.2 x 10 = 2.
  EXPECT_EQ(Nodes(leaf, 10), std::vector<std::int32_t>{2});
  leaf.count = 3;
  // Three nodes are spread evenly from 2.2 to 10, giving 2.2, 6.1 and 10, and the fractions are
  // dropped.
  EXPECT_EQ(Nodes(leaf, 11), (std::vector<std::int32_t>{2, 6, 10})) << "a = 2.2, b = 10";
  leaf.placementEnd = -4.0;
  leaf.placementStart = -2.0;
  // Placements outside 0 to 1 must still give indices that exist among 11 points.
  for (std::int32_t node : Nodes(leaf, 11)) {
    EXPECT_GE(node, 0);
    EXPECT_LE(node, 10);
  }
}

// The fraction is dropped: 360 / 7 is about 51.4 and becomes 51, so seven leaves stop 3 degrees
// short of a full turn. No leaves gives 0 rather than a division by zero.
TEST_F(FlowerBuilderTest, LeavesOfANodeTurnByAWholeNumberOfDegrees) {
  EXPECT_EQ(LeafNodeAngleStep(5), 72);
  EXPECT_EQ(LeafNodeAngleStep(7), 51);
  EXPECT_EQ(LeafNodeAngleStep(0), 0);
}

TEST_F(FlowerBuilderTest, LeavesArePlacedPerNodeOnEveryStem) {
  FlowerSettings s;
  s.global.detailLevel = 1.0;
  s[Part::kStem].enabled = true;
  s[Part::kStem].segments = 10;
  s[Part::kStem].sides = 3;
  s[Part::kStem].detailGain = 1.0;
  s.stem.length = 100.0;
  s.stem.radius = 1.0;
  s[Part::kLeaf].segments = 4;
  s[Part::kLeaf].widthSegments = 1;
  s[Part::kLeaf].detailGain = 1.0;
  s.leaf = {};
  s.leaf.count = 3;
  s.leaf.perNode = 5;
  s.leaf.placementEnd = 0.2;
  s.leaf.size = 1.0;
  s.leaf.length = 20.0;
  s.leaf.width = 2.0;
  s.leaf.tilt = 90.0;
  s.leaf.noiseScale = 100.0;
  s.global.stemPlantCount = 2;
  // Taken once the settings are complete, since later changes to s would not reach it.
  const FlowerStart start = StartFlowerBuild(s);
  const BuildNoise noise(host::AllocNoise(1));
  host::PointList points;
  // The stems come first because the leaves take their places and gusts from them.
  const StemField stems = BuildStems(s, start, PlaceOnDisc(2, 1.0, 0.0), noise, {}, points);
  ASSERT_EQ(stems.built, 2);
  const LeafPlaces places = PlaceLeaves(s.leaf, stems, start.axis);
  EXPECT_EQ(places.positions.Count(), 30) << "2 stems x 3 nodes x 5 leaves";
  EXPECT_EQ(places.perParent, 15);
  const PartBlock on =
      BuildLeaves(s.leaf, Part::kLeaf, {}, start, s.wind, places, stems.gusts.Span(), noise, {}, points);
  EXPECT_EQ(on.instances, 30);
  // Each leaf is 4 segments long and 2 polygons across, so 30 leaves make 240.
  EXPECT_EQ(on.PolygonCount(), 30 * 2 * 4);
}

// The distance from the first to the last row centre of leaf k of a block.
double LeafSpan(const host::PointList& points, const PartBlock& block, std::int64_t k) {
  return host::Length(testing::RowCentre(points, block, k, block.rows - 1) - testing::RowCentre(points, block, k, 0));
}

// On a stem the size falls by k / 15, so the last of 15 leaves, k = 14, keeps 1/15. On a branch it
// falls by k / (n - 1), so of three leaves the second has half the size and the third would reach
// 0, where the floor takes over.
TEST_F(FlowerBuilderTest, ASizeEndOfZeroLeavesTheLastStemLeafAFifteenthAndTheLastBranchLeafTheFloor) {
  FlowerSettings s;
  s.global.detailLevel = 1.0;
  s[Part::kLeaf].segments = 4;
  s[Part::kLeaf].widthSegments = 1;
  s[Part::kLeaf].detailGain = 1.0;
  s[Part::kBranchLeaf] = s[Part::kLeaf];
  LeafSettings leaf;
  leaf.count = 3;
  leaf.perNode = 5;
  leaf.size = 1.0;
  leaf.sizeEnd = 0.0;
  leaf.length = 30.0;
  leaf.width = 2.0;
  leaf.tilt = 90.0;
  leaf.noiseScale = 100.0;
  leaf.profileAmount = 1.0;
  const FlowerStart start = StartFlowerBuild(s);
  const BuildNoise noise(host::AllocNoise(1));
  const std::vector<host::Vector> nodePositions(3);
  const std::vector<host::Matrix> nodeFrames(3);
  // One gust is enough because all the nodes belong to a single parent.
  const std::vector<double> gusts{1.0};

  const LeafPlaces stemLeaves = ExpandLeafNodes(leaf, nodePositions, nodeFrames);
  ASSERT_EQ(stemLeaves.perParent, 15);
  host::PointList points;
  const PartBlock onStem = BuildLeaves(leaf, Part::kLeaf, {}, start, s.wind, stemLeaves, gusts, noise, {}, points);
  ASSERT_EQ(onStem.instances, 15);
  // Comparing with the first leaf cancels the length and leaves only the size factor.
  EXPECT_NEAR(LeafSpan(points, onStem, 14) / LeafSpan(points, onStem, 0), 1.0 / 15.0, 1e-6);

  leaf.perNode = 1;
  const LeafPlaces branchLeaves = ExpandLeafNodes(leaf, nodePositions, nodeFrames);
  host::PointList branchPoints;
  const PartBlock onBranch =
      BuildLeaves(leaf, Part::kBranchLeaf, {true, 1}, start, s.wind, branchLeaves, gusts, noise, {}, branchPoints);
  ASSERT_EQ(onBranch.instances, 3);
  EXPECT_NEAR(LeafSpan(branchPoints, onBranch, 1) / LeafSpan(branchPoints, onBranch, 0), 0.5, 1e-6);
  // Four segments have 5 rows, and the rows are a fifth of the length apart, so first to last
  // spans 4/5 of it.
  EXPECT_NEAR(LeafSpan(branchPoints, onBranch, 2), 0.001 * 4 / 5, 1e-9) << "held at the 0.001 floor";
}

}  // namespace
}  // namespace verdanix::flower
