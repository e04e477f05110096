/*
 * Checks leaf placement from the single node index up to finished geometry. The small tests pin
 * which stem nodes carry leaves and how far the leaves of one node turn from each other. The last
 * one runs the chain in its required order: start, stems, leaf places, leaf block, each step using
 * results of those before it.
 */
#include "grass/builder/leaves.h"

#include <gtest/gtest.h>

#include <vector>

#include "verdanix/flower_builder/flower_builder_fixture.h"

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
  EXPECT_EQ(Nodes(leaf, 10), std::vector<std::int32_t>{2});
  leaf.count = 3;
  // Three nodes spread evenly from 2.2 to 10 are 3.9 apart: 2.2, 6.1 and 10, which give indices 2,
  // 6 and 10.
  EXPECT_EQ(Nodes(leaf, 11), (std::vector<std::int32_t>{2, 6, 10})) << "a = 2.2, b = 10";
  leaf.placementEnd = -4.0;
  leaf.placementStart = -2.0;
  // Negative placements must still give indices from 0 to 10.
  for (std::int32_t node : Nodes(leaf, 11)) {
    EXPECT_GE(node, 0);
    EXPECT_LE(node, 10);
  }
}

TEST_F(FlowerBuilderTest, LeavesOfANodeTurnByAWholeNumberOfDegrees) {
  // 360 / 7 is about 51.4 and gives 51; a count of 0 gives 0 instead of a division by zero.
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
  const FlowerStart start = StartFlowerBuild(s);
  const TreeNoise noise(host::AllocNoise(1));
  host::VectorArray points;
  const StemField stems = BuildStems(s, start, PlaceOnDisc(2, 1.0, 0.0), noise, {}, points);
  ASSERT_EQ(stems.built, 2);
  const LeafPlaces places = PlaceLeaves(s.leaf, stems, start.axis);
  EXPECT_EQ(places.positions.Count(), 30) << "2 stems x 3 nodes x 5 leaves";
  EXPECT_EQ(places.perParent, 15);
  const PartBlock on =
      BuildLeaves(s.leaf, Part::kLeaf, {}, start, s.wind, places, stems.gusts.Span(), noise, {}, points);
  EXPECT_EQ(on.instances, 30);
  // That is 240 polygons, 8 for each leaf.
  EXPECT_EQ(on.PolygonCount(), 30 * 2 * 4);
}

}  // namespace
}  // namespace verdanix::flower
