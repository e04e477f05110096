// Leaves: anchors along the branches, the size falloff, the leaf grid and the removal rules.
#include "tree/builder/leaves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include "tree/builder/mesh_settings.h"
#include "tree/tree_params.h"
#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;

// One straight branch of `P` points along +Y at height `y0`, with its windless twin the same.
GrownLevel StraightLevel(std::int32_t branches, std::int32_t P, std::int32_t levelIndex) {
  GrownLevel level;
  level.levelIndex = levelIndex;
  level.branchCount = branches;
  level.pointsPerBranch = P;
  level.branchFrames.Resize(branches);
  level.branchPoints.Resize(static_cast<std::int64_t>(branches) * P);
  level.restBranchPoints.Resize(static_cast<std::int64_t>(branches) * P);
  for (std::int64_t i = 0; i < level.branchPoints.Count(); ++i) {
    level.branchPoints[i] = {static_cast<double>(i / P), static_cast<double>(i % P), 0.0};
    level.restBranchPoints[i] = level.branchPoints[i];
  }
  return level;
}

BuildStart StartWithLeaves(std::int32_t perSegment) {
  BuildStart start;
  start.leavesPerSegment = perSegment;
  start.buildBranches = true;
  start.smoothedLevelGrowth = {1.0, 0.5, 0.25};
  return start;
}

TEST_F(BuilderTest, LeafAnchorsPerSegmentAndTip) {
  struct Case {
    std::int32_t perSegment;
    std::int32_t baseGap;
    std::int32_t anchorsPerBranch;
  };
  // P = 6: five segments; every segment gets n anchors, the tip segment n + 1.
  const Case cases[] = {{1, 0, 6}, {2, 0, 11}, {1, 2, 4}, {1, 10, 2}, {1, -3, 6}, {0, 0, 6}};
  for (const Case& c : cases) {
    LeafSettings settings;
    settings.leavesOn = true;
    settings.startLevel = 1;
    settings.baseGap = c.baseGap;
    LeafAnchors anchors;
    CollectLeafAnchors(StraightLevel(2, 6, 0), StartWithLeaves(c.perSegment), settings, anchors);
    EXPECT_EQ(anchors.leafyBranchCount, 2);
    ASSERT_EQ(anchors.points.Count(), 2 * c.anchorsPerBranch) << c.perSegment << " " << c.baseGap;
    EXPECT_EQ(anchors.frames.Count(), anchors.points.Count());
    EXPECT_EQ(anchors.positions.Count(), anchors.points.Count());
    EXPECT_EQ(anchors.levelGrowth.Count(), anchors.points.Count());
    EXPECT_EQ(anchors.directions.Count(), anchors.points.Count());
    EXPECT_EQ(anchors.restDirections.Count(), anchors.points.Count());
    EXPECT_EQ(anchors.points[c.anchorsPerBranch - 1], (host::Vector{0.0, 5.0, 0.0}));
    EXPECT_EQ(anchors.positions[0], 0.0);
    EXPECT_EQ(anchors.positions[c.anchorsPerBranch - 1], 1.0);
    for (const host::Vector& d : anchors.directions.Span()) EXPECT_NEAR(host::Length(d), 1.0, 1e-12);
  }
}

TEST_F(BuilderTest, NoAnchorsBelowTheStartLevelOrWithLeavesOff) {
  struct Case {
    bool leavesOn;
    std::int32_t startLevel;
    std::int32_t levelIndex;
    bool anchors;
  };
  const Case cases[] = {{true, 2, 0, false}, {true, 2, 1, true}, {false, 1, 1, false}, {true, 0, 0, true}};
  for (const Case& c : cases) {
    LeafSettings settings;
    settings.leavesOn = c.leavesOn;
    settings.startLevel = c.startLevel;
    LeafAnchors anchors;
    CollectLeafAnchors(StraightLevel(1, 4, c.levelIndex), StartWithLeaves(1), settings, anchors);
    EXPECT_EQ(anchors.points.Count() > 0, c.anchors) << c.startLevel << " " << c.levelIndex;
  }
}

TEST_F(BuilderTest, LeafSizeFalloffScalesLaterAnchorsDown) {
  host::FloatArray growth{1.0, 1.0, 1.0, 1.0};
  ApplyLeafSizeFalloff(0.5, growth);
  const double expected[] = {1.0, 0.875, 0.75, 0.625};
  for (int a = 0; a < 4; ++a) EXPECT_DOUBLE_EQ(growth[a], expected[a]);
  ApplyLeafSizeFalloff(0.0, growth);
  for (int a = 0; a < 4; ++a) EXPECT_DOUBLE_EQ(growth[a], expected[a]);
}

TEST_F(BuilderTest, LeafTemplateGridRunsUpFromItsBase) {
  LeafSettings settings;
  settings.widthSegments = 2;
  settings.lengthSegments = 5;
  const host::FloatArray outline{1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  const host::VectorArray grid = LeafTemplate(settings, 4.0, 10.0, outline);
  ASSERT_EQ(grid.Count(), 18);
  EXPECT_NEAR(grid[0].x, -2.0, 1e-12);
  EXPECT_NEAR(grid[0].y, 0.0, 1e-12);
  EXPECT_NEAR(grid[2].x, 2.0, 1e-12);
  EXPECT_NEAR(grid[17].x, 2.0, 1e-12);
  EXPECT_NEAR(grid[17].y, 10.0, 1e-12);
  EXPECT_NEAR(grid[16].z, 0.0, 1e-6);  // the quarter turn in single-precision radians
}

TEST_F(BuilderTest, LeafTemplateIsEmptyWithoutRowsOrColumns) {
  for (const auto& [cols, rows] : {std::pair{0, 5}, std::pair{2, 0}, std::pair{-1, 3}}) {
    LeafSettings settings;
    settings.widthSegments = cols;
    settings.lengthSegments = rows;
    EXPECT_TRUE(LeafTemplate(settings, 4.0, 10.0, {}).Empty()) << cols << " " << rows;
  }
}

TEST(LeafKeep, IntervalTrimAndReduction) {
  struct Case {
    double reduction;
    double trim;
    bool fromEnd;
    std::int32_t interval;
    std::vector<std::int32_t> kept;  // of 7 leaves in order 0..6
  };
  const Case cases[] = {
      {0.0, 0.0, false, 1, {0, 1, 2, 3, 4, 5, 6}}, {0.0, 0.0, false, 3, {0, 3, 6}}, {0.0, 0.5, false, 1, {3, 4, 5, 6}},
      {0.0, 0.5, true, 1, {0, 1, 2, 3}},           {0.5, 0.0, false, 1, {4, 5, 6}},
  };
  for (const Case& c : cases) {
    LeafSettings settings;
    settings.reduction = c.reduction;
    settings.trim = c.trim;
    settings.trimFromEnd = c.fromEnd;
    settings.interval = c.interval;
    std::vector<std::int32_t> kept;
    for (std::int32_t a = 0; a < 7; ++a) {
      if (KeepLeaf(settings, a, a, 7)) kept.push_back(a);
    }
    EXPECT_EQ(kept, c.kept) << c.reduction << " " << c.trim << " " << c.interval;
  }
}

TEST(LeafKeep, ASingleLeafPassesTheTrim) {
  LeafSettings settings;
  settings.trim = 0.9;
  EXPECT_TRUE(KeepLeaf(settings, 0, 0, 1));
}

// A tree of straight branches whose leaves all have size 1 + (their profile sample's place along the
// branch): every factor of the size but the profile is 1, and the profile runs from 1 at the base to 2 at
// the tip, so a leaf's width tells which sample it took.
struct ProfiledLeaves {
  static constexpr double kWidth = 2.0;
  Leaves leaves;
  std::int32_t samples = 0;  // K, the anchors of every branch
};

ProfiledLeaves BuildProfiledLeaves(std::int32_t interval, std::int32_t samples, std::int32_t branches) {
  BuilderSettings settings = testing::PlainTree();
  settings.trunk.profileFullLength = true;
  settings.derived.overallScale = 1.0;
  settings.derived.leafWidth = ProfiledLeaves::kWidth;
  settings.derived.leafLength = 3.0;
  LeafSettings leaf;
  leaf.leavesOn = true;
  leaf.startLevel = 1;
  leaf.widthSegments = 1;
  leaf.lengthSegments = 1;
  leaf.interval = interval;
  leaf.growth = 1.0;
  leaf.growthExponent = 1.0;
  leaf.randomScale = 1.0;
  leaf.sizeProfile = [](double t) { return 1.0 + t; };
  const BuildStart start = StartWithLeaves(1);
  LeafAnchors anchors;
  // One anchor per point of each branch: `samples` points give `samples` anchors per branch.
  CollectLeafAnchors(StraightLevel(branches, samples, 0), start, leaf, anchors);
  return {BuildLeaves(settings, leaf, start, anchors), samples};
}

// The profile sample each leaf of `built` took, in order, read back from the width of its grid.
std::vector<std::int32_t> SamplesTaken(const ProfiledLeaves& built) {
  std::vector<std::int32_t> taken;
  const host::Vector* points = built.leaves.object->GetPointR();
  for (std::int32_t k = 0; k < built.leaves.keptLeafCount; ++k) {
    const double size = host::Length(points[4 * k + 1] - points[4 * k]) / ProfiledLeaves::kWidth;
    taken.push_back(static_cast<std::int32_t>(std::lround((size - 1.0) * (built.samples - 1))));
  }
  return taken;
}

TEST_F(BuilderTest, KeptLeavesTakeEverySampleOfTheSizeProfileEvenly) {
  struct Case {
    std::int32_t interval;
    std::int32_t samples;
  };
  // An interval that shares a factor with the branch's anchors (the oak's 5 and 5, the apple's 3 and 9, 4
  // and 6), and two that share none.
  const Case cases[] = {{5, 5}, {3, 9}, {4, 6}, {3, 5}, {2, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "interval " << c.interval << ", " << c.samples << " samples");
    // 2 x interval branches: the kept leaves are two of every sample when each takes its share.
    const ProfiledLeaves built = BuildProfiledLeaves(c.interval, c.samples, 2 * c.interval);
    ASSERT_NE(built.leaves.object, nullptr);
    ASSERT_EQ(built.leaves.keptLeafCount, 2 * c.samples);
    const std::vector<std::int32_t> taken = SamplesTaken(built);
    std::vector<int> count(static_cast<std::size_t>(c.samples), 0);
    for (std::int32_t sample : taken) {
      ASSERT_GE(sample, 0);
      ASSERT_LT(sample, c.samples);
      ++count[static_cast<std::size_t>(sample)];
    }
    for (std::int32_t s = 0; s < c.samples; ++s) EXPECT_EQ(count[static_cast<std::size_t>(s)], 2) << "sample " << s;
    // Without a shared factor each kept leaf takes the sample of its own place along its branch.
    if (std::gcd(c.interval, c.samples) == 1) {
      for (std::size_t k = 0; k < taken.size(); ++k) {
        EXPECT_EQ(taken[k], static_cast<std::int32_t>(k) * c.interval % c.samples) << "kept leaf " << k;
      }
    }
  }
}

TEST(LeafSettingsRead, OutOfRangeValuesAreBounded) {
  struct Case {
    std::int32_t interval;
    std::int32_t gap;
    std::int32_t groups;
    std::int32_t readInterval;
    std::int32_t readGap;
    std::int32_t readGroups;
  };
  const Case cases[] = {{0, -2, 5, 1, 0, 3}, {-4, 3, -1, 1, 3, 0}, {3, 0, 2, 3, 0, 2}};
  for (const Case& c : cases) {
    host::BaseContainer data;
    data.SetInt32(TREE_LEAF_INTERVAL, c.interval);
    data.SetInt32(TREE_LEAF_BASE_GAP, c.gap);
    data.SetInt32(TREE_LEAF_GROUP_COUNT, c.groups);
    const MeshSettings s = ReadMeshSettings(data, {}, nullptr);
    EXPECT_EQ(s.leaves.interval, c.readInterval);
    EXPECT_EQ(s.leaves.baseGap, c.readGap);
    EXPECT_EQ(s.leaves.groupCount, c.readGroups);
  }
}

}  // namespace
}  // namespace verdanix
