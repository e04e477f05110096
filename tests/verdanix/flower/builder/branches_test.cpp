/*
 * Builds small flowers and checks where the branches sit on their stems, how many there are, and
 * which places and frames they hand on to leaves and flowers. Most cases take the settings of
 * BranchingStems, change a field or two and pass them to Build, which runs the start, stem and
 * branch steps in that order because the later ones read what the earlier ones returned. Stems and
 * branches append to one point list, so a block is found by its first point and count. The
 * expected totals are products of stems, nodes and branches per node.
 */
#include "flower/builder/branches.h"

#include <gtest/gtest.h>

#include <vector>

#include "verdanix/flower/builder/flower_builder_fixture.h"

namespace verdanix::flower {
namespace {

using testing::FlowerBuilderTest;

// Copies the result into a standard vector so that it compares with a literal list.
std::vector<std::int32_t> Nodes(std::int32_t count, double from, double to, std::int32_t n) {
  const host::IntArray nodes = NodeIndices(count, from, to, n);
  return {nodes.begin(), nodes.end()};
}

TEST_F(FlowerBuilderTest, BranchNodesRunFromTheLowerPlacementToTheTop) {
  // Places are spread evenly between the bounds and then cut down to whole nodes, not rounded:
  // 14.7, 17.35 and 20 give 14, 17 and 20, and 7.7, 8.85 and 10 give 7, 8 and 10.
  EXPECT_EQ(Nodes(3, 21 * 0.7, 20.0, 21), (std::vector<std::int32_t>{14, 17, 20}));
  EXPECT_EQ(Nodes(3, 11 * 0.7, 10.0, 11), (std::vector<std::int32_t>{7, 8, 10}));
  // A single node takes the lower bound, not the middle or the top.
  EXPECT_EQ(Nodes(1, 21 * 0.7, 20.0, 21), std::vector<std::int32_t>{14});
  EXPECT_TRUE(Nodes(0, 14.7, 20.0, 21).empty());
  EXPECT_EQ(Nodes(2, -30.0, 50.0, 21), (std::vector<std::int32_t>{0, 20})) << "held within the spine";
}

// Stems 100 long of 20 segments with branches at the defaults of the settings table.
FlowerSettings BranchingStems(std::int32_t stems) {
  FlowerSettings s;
  s.global.detailLevel = 1.0;
  s.global.stemPlantCount = stems;
  s.global.renderStemPlantMultiplier = 1;
  s[Part::kStem] = {true, 20, 0, 4, 0.0, 1.0, {}, nullptr};
  s.stem.length = 100.0;
  s.stem.radius = 1.0;
  s[Part::kBranch] = {true, 5, 0, 3, 0.0, 1.0, {}, nullptr};
  s[Part::kSubBranch] = {false, 3, 0, 3, 0.0, 1.0, {}, nullptr};
  BranchSettings& b = s.branch;
  b.count = 3;
  b.perNode = 3;
  b.placementEnd = 0.7;
  b.angleStep = 45.0;
  b.length = 30.0;
  b.noiseStep = 10.0;
  b.noiseScale = 100.0;
  b.radius = 0.1;
  b.taper = 0.5;
  // The sub-branches get a copy, 3 nodes of 3 as well, so a test that later changes `s.branch`
  // leaves them as they are. Their part stays switched off until a test enables it.
  s.subBranch = b;
  return s;
}

struct Built {
  FlowerStart start;
  StemField stems;
  BranchField branches;
  host::PointList points;
};

// `b.points` must be the same list for both builders: the first point of a block counts from the
// start of that list.
Built Build(const FlowerSettings& s) {
  Built b;
  b.start = StartFlowerBuild(s);
  const BuildNoise noise(host::AllocNoise(1));
  b.stems = BuildStems(s, b.start, PlaceOnDisc(s.global.stemPlantCount, 1.0, 0.0), noise, {}, b.points);
  b.branches = BuildBranches(s, b.start, b.stems, noise, {}, b.points);
  return b;
}

TEST_F(FlowerBuilderTest, NineBranchesPerStemEachATubeOfSixPoints) {
  const Built b = Build(BranchingStems(2));
  EXPECT_EQ(b.branches.perStem, 9);
  EXPECT_EQ(b.branches.branchesBuilt, 18);
  EXPECT_EQ(b.branches.branches.instances, 18);
  EXPECT_EQ(b.start.grids[Index(Part::kBranch)].spinePoints, 6);
  // The 6 spine points give 7 rings, the last one closing the tube, so a branch has 6 bands of 3
  // sides, 18 quads.
  EXPECT_EQ(b.branches.branches.PolygonCount(), 18 * 3 * 6);
  EXPECT_EQ(b.branches.flowerSites.positions.Count(), 18) << "without sub-branches every branch tip is a site";
  EXPECT_EQ(b.branches.subBranches.instances, 0);
}

TEST_F(FlowerBuilderTest, ABranchHasAtLeastAsManyPointsAsSubBranchNodes) {
  FlowerSettings s = BranchingStems(1);
  // The 5 segments alone would give 6 points. The 8 nodes raise that to 8 even though the
  // sub-branches are switched off here.
  s.subBranch.count = 8;
  EXPECT_EQ(StartFlowerBuild(s).grids[Index(Part::kBranch)].spinePoints, 8);
}

TEST_F(FlowerBuilderTest, AStraightBranchOfLengthThirtyAndSixPointsSpansTwentyFive) {
  FlowerSettings s = BranchingStems(1);
  s.branch.count = 1;
  s.branch.perNode = 1;
  s.branch.tilt = 0.0;
  const Built b = Build(s);
  // The length is divided by the number of points, not of segments: 30 / 6 is 5 per segment. The
  // branch stands on stem node 14, the whole part of 21 * 0.7.
  ASSERT_EQ(b.branches.flowerSites.positions.Count(), 1);
  // The tip sits 5 segments of 5 from the node on the stem.
  const host::Vector node = b.stems.spines[14];
  EXPECT_NEAR(host::Length(b.branches.flowerSites.positions[0] - node), 25.0, 1e-9);
}

TEST_F(FlowerBuilderTest, WithSubBranchesTheirTipsAreTheFlowerSites) {
  FlowerSettings s = BranchingStems(2);
  s[Part::kSubBranch].enabled = true;
  const Built b = Build(s);
  EXPECT_EQ(b.branches.perBranch, 9);
  // 2 stems x 9 branches x 9 sub-branches.
  EXPECT_EQ(b.branches.subBranchesBuilt, 162);
  EXPECT_EQ(b.branches.subBranches.instances, 162);
  EXPECT_EQ(b.branches.flowerSites.positions.Count(), 162);
  EXPECT_EQ(b.branches.subBranches.firstPoint, b.branches.branches.firstPoint + b.branches.branches.pointCount)
      << "all sub-branch tubes follow all branch tubes";
}

TEST_F(FlowerBuilderTest, BranchesOffStillCountTheirPlaces) {
  FlowerSettings s = BranchingStems(2);
  s[Part::kBranch].enabled = false;
  const Built b = Build(s);
  // The count of placed branches is kept apart from the instances that have geometry, so switching
  // the part off clears the second but not the first.
  EXPECT_EQ(b.branches.branchesBuilt, 18);
  EXPECT_EQ(b.branches.branches.instances, 0);
  EXPECT_EQ(b.branches.flowerSites.positions.Count(), 0);
}

// The leaf nodes and flower sites are all placed and counted whatever is built on them; their frames are
// made for the parts that take them, each frame beside its place.
TEST_F(FlowerBuilderTest, BranchPlacesHaveFramesOnlyForThePartsBuiltOnThem) {
  struct Case {
    const char* name;
    Part part;  // switched on, or kBranch for none of the branch dressings
    bool subBranches;
    bool leafFrames, siteFrames;
  };
  const Case cases[] = {
      {"no dressing", Part::kBranch, false, false, false},
      {"no dressing, sub-branches", Part::kBranch, true, false, false},
      {"branch leaves", Part::kBranchLeaf, false, true, false},
      {"branch stigma", Part::kBranchStigma, false, false, true},
      {"branch filaments", Part::kBranchFilament, false, false, true},
      {"branch petals, sub-branches", Part::kBranchPetal, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowerSettings s = BranchingStems(2);
    s.branchLeaf.count = 2;
    s[Part::kSubBranch].enabled = c.subBranches;
    // For kBranch this changes nothing, since BranchingStems already has the branches on; that
    // makes those rows the baseline.
    s[c.part].enabled = true;
    const Built b = Build(s);
    const std::int64_t nodes = b.branches.leafNodes.positions.Count();
    const std::int64_t sites = b.branches.flowerSites.positions.Count();
    // Leaf nodes lie on the branches alone, 2 on each of the 18, so sub-branches do not add to
    // them as they do to the flower sites.
    EXPECT_EQ(nodes, 2 * 18);
    EXPECT_EQ(sites, c.subBranches ? 162 : 18);
    EXPECT_EQ(b.branches.leafNodes.frames.Count(), c.leafFrames ? nodes : 0);
    EXPECT_EQ(b.branches.flowerSites.frames.Count(), c.siteFrames ? sites : 0);
    EXPECT_EQ(b.branches.flowerSites.gusts.Count(), sites);
  }
}

TEST_F(FlowerBuilderTest, SingleSegmentBranchesStayFinite) {
  FlowerSettings s = BranchingStems(1);
  s[Part::kBranch].segments = 0;
  // A larger count would lengthen the branch spine again. With 0 segments and 1 node it keeps a
  // single point, where a fraction taken as i / (n - 1) would be 0 / 0; droop and wind are on so
  // that their steps meet that spine too.
  s.subBranch.count = 1;
  s.branchLeaf.count = 1;
  s.branch.droop = 5.0;
  s.wind.animate = true;
  s.wind.strength = 1.0;
  s.branch.wind = {true, 1.0, 1.0, 1.0, 3.0, 1.0};
  const Built b = Build(s);
  for (const host::Vector& p : b.points) {
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  }
}

}  // namespace
}  // namespace verdanix::flower
