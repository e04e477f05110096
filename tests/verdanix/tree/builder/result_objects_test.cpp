// The result objects: branch tubes, leaf grids, their texture coordinates, the selections and the
// modelling command.
#include "tree/builder/result_objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

#include "host/mesh_command.h"
#include "host/uvw_tag.h"
#include "support/object_probes.h"
#include "tree/builder/trunk_mesh.h"
#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using vxtest::UvwOf;

// The branches object of `branches` tubes whose point i is (i, 1, -2), appended tube by tube.
std::unique_ptr<host::PolygonObject> BranchesOf(std::int32_t branches, std::int32_t P, std::int32_t Sb,
                                                std::span<const double> growth, const TubeUvSettings& uv,
                                                double scale, host::Vector& r_lo, host::Vector& r_hi) {
  BranchesObjectBuilder builder(branches, P, Sb, scale);
  // A tube has P + 1 rings of Sb points, because P rows of quads need a ring at both ends: (11 +
  // 1) * 5 = 60 points for a default branch.
  const std::int64_t pointsPerTube = static_cast<std::int64_t>(P + 1) * Sb;
  std::vector<host::Vector> tube(static_cast<std::size_t>(pointsPerTube));
  for (std::int32_t b = 0; b < branches; ++b) {
    for (std::int64_t k = 0; k < pointsPerTube; ++k) {
      // The x count runs on across the tubes, so the largest x belongs to the last point of the
      // last tube. The one buffer is refilled for the next tube, so the builder must have taken
      // the points by the time AppendTube returns.
      tube[static_cast<std::size_t>(k)] = {static_cast<double>(b * pointsPerTube + k), 1.0, -2.0};
    }
    builder.AppendTube(tube);
  }
  return builder.Finish(growth, uv, r_lo, r_hi);
}

// The scale of 2 acts on points and extents alike: point 3 goes in as (3, 1, -2) and comes out as
// (6, 2, -4), and with three branches the largest x is 2 * 179 = 358.
TEST(BranchesObject, SixtyPointsAndFiftyFiveQuadsPerDefaultBranch) {
  const std::int32_t P = 11;
  const std::int32_t Sb = 5;
  for (std::int32_t branches : {1, 3}) {
    const std::vector<double> growth(static_cast<std::size_t>(branches), 1.0);
    // Only x and z start inverted. The y extents start at 0 while every scaled y is 2, so lo.y
    // staying 0 shows that Finish extends the extents it is given instead of starting afresh.
    host::Vector lo{1e9, 0.0, 1e9};
    host::Vector hi{-1e9, 0.0, -1e9};
    auto object = BranchesOf(branches, P, Sb, growth, {1.0, 1.0, false, false, false}, 2.0, lo, hi);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetName(), "Branches");
    EXPECT_EQ(object->GetPointCount(), 60 * branches);
    EXPECT_EQ(object->GetPolygonCount(), 55 * branches);
    EXPECT_EQ(object->Points()[3], (host::Vector{6.0, 2.0, -4.0}));
    EXPECT_EQ(hi.x, 2.0 * (60 * branches - 1));
    EXPECT_EQ(lo.z, -4.0);
    EXPECT_EQ(lo.y, 0.0);
    EXPECT_EQ(hi.y, 2.0);
    // The last quad around the first row closes the tube: its second corner wraps from side 4 back
    // to side 0. Quad 54 does the same in the last row, between the rings that start at points 50
    // and 55.
    EXPECT_EQ(object->Polygons()[4], (host::Polygon{4, 0, 5, 9}));
    EXPECT_EQ(object->Polygons()[54], (host::Polygon{54, 50, 55, 59}));
    ASSERT_NE(UvwOf(*object), nullptr);
    EXPECT_EQ(UvwOf(*object)->GetPolygonCount(), 55 * branches);
  }
}

// A refused tube takes up no slot. A whole tube is (2 + 1) * 3 = 9 points, so the one of 6 is
// skipped, the second whole one still becomes tube two, and the last exceeds the count of 2. That
// leaves 2 * 9 points and 2 * 2 * 3 quads.
TEST(BranchesObject, TubesOfTheWrongSizeOrPastTheBranchCountAreLeftOut) {
  const std::int32_t P = 2;
  const std::int32_t Sb = 3;
  BranchesObjectBuilder builder(2, P, Sb, 1.0);
  const std::vector<host::Vector> whole(9, host::Vector{1.0, 2.0, 3.0});
  const std::vector<host::Vector> cutShort(6, host::Vector{-50.0, -50.0, -50.0});
  const std::vector<host::Vector> extra(9, host::Vector{70.0, 70.0, 70.0});
  builder.AppendTube(whole);
  builder.AppendTube(cutShort);
  builder.AppendTube(whole);
  builder.AppendTube(extra);
  // The inverted start lets the first accepted point set both ends. A -50 or 70 in the result
  // would betray a refused tube that had been measured all the same.
  host::Vector lo{10.0, 10.0, 10.0};
  host::Vector hi{-10.0, -10.0, -10.0};
  const std::vector<double> growth{1.0, 1.0};
  auto object = builder.Finish(growth, {1.0, 1.0, false, false, false}, lo, hi);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetPointCount(), 18);
  EXPECT_EQ(object->GetPolygonCount(), 12);
  // This is the first quad of the second tube, so its indices start at 9, directly after the first
  // tube's points, with no gap for the skipped one.
  EXPECT_EQ(object->Polygons()[6], (host::Polygon{9, 10, 13, 12}));
  EXPECT_EQ(lo, (host::Vector{1.0, 2.0, 3.0}));
  EXPECT_EQ(hi, (host::Vector{1.0, 2.0, 3.0}));
}

// An == on doubles takes 0.0 and -0.0 as equal and a not-a-number as unequal to itself. Comparing
// the bytes tells the zeros apart and matches identical not-a-numbers.
bool SameBits(const host::Vector& a, const host::Vector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The extents must be those of extending them point by point over the scaled points, to the bit: the
// first of equal zeros met stays, not-a-number never enters, infinities do.
TEST(BranchesObject, ExtentsAreThoseOfExtendingPointByPoint) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each tube has the (1 + 1) * 3 = 6 points that one row and three sides ask for, otherwise
  // AppendTube would leave it out. Zeros of both signs occur in both tubes, so ties arise across
  // tubes as well as within one.
  const std::vector<host::Vector> tubes[] = {
      {{0.0, -0.0, 1.0}, {-0.0, 0.0, -1.0}, {nan, 2.0, -0.0}, {3.0, nan, 0.0}, {-kInf, 0.0, nan}, {1e300, -1e300, 5.0}},
      {{-0.0, -0.0, -0.0}, {0.0, 0.0, 0.0}, {nan, nan, nan}, {0.5, -0.5, 0.0}, {-0.0, 0.0, -0.0}, {2.0, kInf, -3.0}},
  };
  struct Case {
    double scale;
    host::Vector lo;
    host::Vector hi;
  };
  // A scale of -1 flips the signs of the zeros and turns the smallest coordinates into the
  // largest, and 1e300 * 1e10 overflows to infinity. The signed-zero starts make ties with the
  // caller's own extents, and the not-a-number start must come out just as extending point by
  // point leaves it.
  const Case cases[] = {{1.0, {kInf, kInf, kInf}, {-kInf, -kInf, -kInf}},
                        {-1.0, {kInf, kInf, kInf}, {-kInf, -kInf, -kInf}},
                        {0.5, {0.0, -0.0, 0.0}, {-0.0, 0.0, -0.0}},
                        {1e10, {-1.0, nan, 0.0}, {1.0, nan, -0.0}}};
  for (const Case& c : cases) {
    host::Vector expectedLo = c.lo;
    host::Vector expectedHi = c.hi;
    BranchesObjectBuilder builder(2, 1, 3, c.scale);
    for (const std::vector<host::Vector>& tube : tubes) {
      // The point is scaled before it extends the extents. Scaling finished extents instead would
      // give a minimum above the maximum for a negative scale.
      for (const host::Vector& p : tube) ExtendExtents(p * c.scale, expectedLo, expectedHi);
      builder.AppendTube(tube);
    }
    host::Vector lo = c.lo;
    host::Vector hi = c.hi;
    const std::vector<double> growth{1.0, 1.0};
    auto object = builder.Finish(growth, {1.0, 1.0, false, false, false}, lo, hi);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(SameBits(lo, expectedLo)) << "scale " << c.scale;
    EXPECT_TRUE(SameBits(hi, expectedHi)) << "scale " << c.scale;
    // The second tube's points begin at index 6. They are compared to the bit too, so a signed
    // zero must survive the scaling in the stored points, not only in the extents.
    for (std::size_t k = 0; k < tubes[1].size(); ++k) {
      EXPECT_TRUE(SameBits(object->Points()[6 + k], tubes[1][k] * c.scale)) << k;
    }
  }
}

TEST(BranchesObject, UvsScaleWithEachBranchsGrowth) {
  const std::vector<double> growth{1.0, 0.5};
  host::Vector lo;
  host::Vector hi;
  auto object = BranchesOf(2, 4, 3, growth, {2.0, 1.0, false, false, false}, 1.0, lo, hi);
  ASSERT_NE(object, nullptr);
  const host::UVWTag* uvw = UvwOf(*object);
  ASSERT_NE(uvw, nullptr);
  const std::int32_t perBranch = 4 * 3;
  // With 4 rows of 3 sides, quad 11 is the last of the first branch. Its far corner has v = length
  // tiling 2 * growth 1 = 2, while quad 23 ends the half-grown second branch at 2 * 0.5 = 1.
  EXPECT_DOUBLE_EQ(uvw->Get(perBranch - 1).c.y, 2.0);
  EXPECT_DOUBLE_EQ(uvw->Get(2 * perBranch - 1).c.y, 1.0);
  EXPECT_DOUBLE_EQ(uvw->Get(0).a.y, 0.0);
}

// Plays the part of the leaf stage: the points are there, but room for the quads is only reserved,
// because MakeLeavesObject writes them. A default leaf of 5 rows and 2 columns has 6 * 3 = 18
// points and 10 quads.
Leaves LeafGrids(std::int32_t count, std::int32_t rows, std::int32_t cols) {
  Leaves leaves;
  leaves.keptLeafCount = count;
  leaves.polygonsPerLeaf = rows * cols;
  leaves.object = host::PolygonObject::AllocReserved(count * (rows + 1) * (cols + 1), count * rows * cols);
  leaves.object->Points().resize(static_cast<std::size_t>(count) * (rows + 1) * (cols + 1));
  return leaves;
}

TEST(LeavesObject, EighteenPointsAndTenQuadsPerDefaultLeaf) {
  host::Vector lo;
  host::Vector hi;
  auto object = MakeLeavesObject(LeafGrids(4, 5, 2), 5, 2, {false, false, false}, lo, hi);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->GetName(), "Leaves");
  EXPECT_EQ(object->GetPointCount(), 4 * 18);
  EXPECT_EQ(object->GetPolygonCount(), 4 * 10);
  // A row of points holds 3, so the second corner, 3, lies one row on from corner 0 and the
  // fourth, 1, one column on. Quad 10 opens the second leaf with the same pattern moved by 18.
  EXPECT_EQ(object->Polygons()[0], (host::Polygon{0, 3, 4, 1}));
  EXPECT_EQ(object->Polygons()[10], (host::Polygon{18, 21, 22, 19}));
}

// The leaf stage's extents join the tree's; a stage that made no object leaves them as they are and still
// gives an empty "Leaves" object.
TEST(LeavesObject, JoinsTheLeafExtentsToTheTreesOnlyWithLeaves) {
  struct Case {
    std::int32_t leaves;
    bool object;
    host::Vector lo;
    host::Vector hi;
  };
  // Each component is decided by itself: with leaves, lo.x becomes the leaves' -3 while lo.y stays
  // at the tree's 1, as the leaves only offer 5. The third case has an object but no leaves, and
  // its extents must be ignored as well.
  const Case cases[] = {{2, true, {-3.0, 1.0, -1.0}, {1.0, 4.0, 2.0}},
                        {2, false, {-1.0, 1.0, -1.0}, {1.0, 2.0, 1.0}},
                        {0, true, {-1.0, 1.0, -1.0}, {1.0, 2.0, 1.0}}};
  for (const Case& c : cases) {
    Leaves leaves = LeafGrids(c.leaves, 5, 2);
    if (!c.object) leaves.object.reset();
    leaves.extentsMin = {-3.0, 5.0, -0.5};
    leaves.extentsMax = {0.5, 4.0, 2.0};
    host::Vector lo{-1.0, 1.0, -1.0};
    host::Vector hi{1.0, 2.0, 1.0};
    auto object = MakeLeavesObject(std::move(leaves), 5, 2, {false, false, false}, lo, hi);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetPointCount(), c.object ? c.leaves * 18 : 0);
    EXPECT_EQ(lo, c.lo) << c.leaves << " " << c.object;
    EXPECT_EQ(hi, c.hi) << c.leaves << " " << c.object;
  }
}

TEST(LeavesObject, EveryLeafGetsTheWholeTexture) {
  struct Case {
    LeafUvSettings uv;
    host::Vector a;  // corner a of the first quad
    host::Vector c;  // corner c of the last quad
  };
  // A flip negates its coordinate and does not mirror it within 0 to 1: u = 1 becomes -1, not 0.
  // The swap exchanges u and v, so corner a goes from (0, 1) to (1, 0). Quads 9 and 19 are the
  // last of the first and the second leaf, and both must reach the same far corner.
  const Case cases[] = {
      {{false, false, false}, {0.0, 1.0, 0.0}, {1.0, 0.0, 0.0}},
      {{true, false, false}, {-0.0, 1.0, 0.0}, {-1.0, 0.0, 0.0}},
      {{false, true, false}, {0.0, -1.0, 0.0}, {1.0, -0.0, 0.0}},
      {{false, false, true}, {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}},
  };
  for (const Case& c : cases) {
    host::Vector lo;
    host::Vector hi;
    auto object = MakeLeavesObject(LeafGrids(2, 5, 2), 5, 2, c.uv, lo, hi);
    const host::UVWTag* uvw = UvwOf(*object);
    ASSERT_NE(uvw, nullptr);
    EXPECT_EQ(uvw->Get(0).a, c.a);
    EXPECT_EQ(uvw->Get(9).c, c.c);
    EXPECT_EQ(uvw->Get(19).c, c.c);
  }
}

// The texture is laid out for one leaf and copied to the others in growing blocks, the quads for a block
// of leaves shifted block after block: every leaf, the last of a count that fills no whole block
// included, must get exactly the first leaf's coordinates and its quads moved to its own points.
TEST(LeavesObject, EveryLeafOfManyGetsTheFirstLeafsQuadsAndTexture) {
  const std::int32_t rows = 3;
  const std::int32_t cols = 2;
  // The counts sit on and beside powers of two, where copying in growing blocks would go wrong
  // first, and 300 and 341 end in a part-filled block. A single leaf needs no copying at all.
  for (const std::int32_t count : {1, 2, 3, 63, 64, 65, 129, 300, 341}) {
    host::Vector lo;
    host::Vector hi;
    auto object = MakeLeavesObject(LeafGrids(count, rows, cols), rows, cols, {false, true, false}, lo, hi);
    ASSERT_NE(object, nullptr);
    const host::UVWTag* uvw = UvwOf(*object);
    ASSERT_NE(uvw, nullptr);
    ASSERT_EQ(uvw->GetPolygonCount(), count * rows * cols);
    for (std::int32_t q = rows * cols; q < count * rows * cols; ++q) {
      ASSERT_EQ(uvw->Get(q), uvw->Get(q % (rows * cols))) << count << " leaves, quad " << q;
    }
    ASSERT_EQ(object->GetPolygonCount(), count * rows * cols);
    for (std::int32_t q = 0; q < count * rows * cols; ++q) {
      // A leaf has 4 * 3 = 12 points and 6 quads here, so quad 13 belongs to leaf 2 and must be
      // quad 1 moved by 24.
      const std::int32_t shift = (q / (rows * cols)) * (rows + 1) * (cols + 1);
      const host::Polygon& first = object->Polygons()[static_cast<std::size_t>(q % (rows * cols))];
      const host::Polygon expected{first.a + shift, first.b + shift, first.c + shift, first.d + shift};
      ASSERT_EQ(object->Polygons()[static_cast<std::size_t>(q)], expected) << count << " leaves, quad " << q;
    }
  }
}

TEST(LeafGroups, ConsecutiveRangesOfTheLeafOrder) {
  struct Case {
    std::int32_t group;
    std::int32_t groups;
    std::int32_t leaves;
    LeafGroupRange range;
  };
  // The ranges are half open and fit bounds of leaves * (group - 1) / groups and leaves * group /
  // groups, both truncated: ten leaves in three groups split at 3 and 6, so the last takes four.
  // Five groups count as three, and a group past the count gets an empty range.
  const Case cases[] = {
      {1, 0, 10, {0, 0}},  {1, 1, 10, {0, 10}}, {2, 1, 10, {0, 0}}, {1, 2, 10, {0, 5}},
      {2, 2, 10, {5, 10}}, {1, 3, 10, {0, 3}},  {2, 3, 10, {3, 6}}, {3, 3, 10, {6, 10}},
      {3, 5, 10, {6, 10}}, {4, 5, 10, {0, 0}},  {1, 3, 0, {0, 0}},  {3, 3, 2, {1, 2}},
  };
  for (const Case& c : cases) {
    const LeafGroupRange r = LeafGroup(c.group, c.groups, c.leaves);
    EXPECT_EQ(r.begin, c.range.begin) << c.group << "/" << c.groups;
    EXPECT_EQ(r.end, c.range.end) << c.group << "/" << c.groups;
  }
}

class Selections : public testing::BuilderTest {
 protected:
  // The sizes match the calls below: 8 side quads and 6 cap polygons on the trunk, one default
  // branch, and ten leaves of 18 points and 10 quads.
  std::unique_ptr<host::PolygonObject> trunk_ = host::PolygonObject::Alloc(16, 14);
  std::unique_ptr<host::PolygonObject> branches_ = host::PolygonObject::Alloc(60, 55);
  std::unique_ptr<host::PolygonObject> leaves_ = host::PolygonObject::Alloc(180, 100);
};

TEST_F(Selections, PartsAndLeafGroups) {
  LeafSettings settings;
  settings.leavesOn = true;
  settings.groupCount = 3;
  const ResultSelections s = AddSelections(*trunk_, 8, 6, branches_.get(), leaves_.get(), 10, 10, settings, 5230);
  ASSERT_NE(s.trunk, nullptr);
  ASSERT_NE(s.cap, nullptr);
  ASSERT_NE(s.branch, nullptr);
  EXPECT_EQ(s.trunk->GetName(), "trunk");
  EXPECT_EQ(s.cap->GetName(), "cap");
  EXPECT_EQ(s.branch->GetName(), "branch");
  EXPECT_EQ(s.trunk->SelectedCount(), 8);
  EXPECT_EQ(s.cap->SelectedCount(), 6);
  // The cap polygons follow the side quads, so with 8 sides they are 8 to 13.
  EXPECT_TRUE(s.cap->IsSelected(8) && s.cap->IsSelected(13) && !s.cap->IsSelected(7));
  EXPECT_EQ(s.branch->SelectedCount(), 55);
  // Ten leaves fall into groups of 3, 3 and 4, and a leaf brings all its 10 polygons along.
  const std::int32_t sizes[] = {30, 30, 40};
  for (std::size_t k = 0; k < 3; ++k) {
    ASSERT_NE(s.leaves[k], nullptr);
    EXPECT_EQ(s.leaves[k]->GetName(), "leaf" + std::to_string(k + 1));
    EXPECT_EQ(s.leaves[k]->SelectedCount(), sizes[k]);
  }
  EXPECT_TRUE(s.leaves[0]->IsSelected(0) && s.leaves[0]->IsSelected(29));
  EXPECT_TRUE(s.leaves[2]->IsSelected(60) && s.leaves[2]->IsSelected(99));
}

TEST_F(Selections, ShuffledGroupsKeepTheirSizesAndCoverEveryLeaf) {
  LeafSettings settings;
  settings.leavesOn = true;
  settings.groupCount = 2;
  settings.shuffleGroups = true;
  const ResultSelections s = AddSelections(*trunk_, 8, 0, branches_.get(), leaves_.get(), 10, 10, settings, 5230);
  EXPECT_EQ(s.cap, nullptr);
  ASSERT_NE(s.leaves[0], nullptr);
  ASSERT_NE(s.leaves[1], nullptr);
  EXPECT_EQ(s.leaves[2], nullptr);
  EXPECT_EQ(s.leaves[0]->SelectedCount(), 50);
  EXPECT_EQ(s.leaves[1]->SelectedCount(), 50);
  bool shuffled = false;
  for (std::int32_t p = 0; p < 100; ++p) {
    // Exactly one of the two groups holds each polygon, so none is lost or shared. Unshuffled, the
    // first group would be polygons 0 to 49, so a single one missing there proves the shuffle.
    EXPECT_NE(s.leaves[0]->IsSelected(p), s.leaves[1]->IsSelected(p)) << p;
    if (p < 50 && !s.leaves[0]->IsSelected(p)) shuffled = true;
  }
  EXPECT_TRUE(shuffled);
}

// Leaf groups need both branch polygons and the leaves switched on. Each half of the test takes
// away one of these while the leaves object itself is still passed.
TEST_F(Selections, NoLeafGroupsWithoutBranchPolygonsOrLeaves) {
  LeafSettings settings;
  settings.leavesOn = true;
  settings.groupCount = 3;
  const ResultSelections noBranches = AddSelections(*trunk_, 8, 0, nullptr, leaves_.get(), 10, 10, settings, 1);
  EXPECT_EQ(noBranches.branchPolygonCount, 0);
  for (auto* tag : noBranches.leaves) EXPECT_EQ(tag, nullptr);
  settings.leavesOn = false;
  const ResultSelections leavesOff = AddSelections(*trunk_, 8, 0, branches_.get(), leaves_.get(), 10, 10, settings, 1);
  for (auto* tag : leavesOff.leaves) EXPECT_EQ(tag, nullptr);
}

// Joining appends the child's 3 points to the trunk's 4 and moves its indices by 4, so the
// triangle {0, 1, 2, 2}, its last corner repeated, becomes {4, 5, 6, 6}. When the command fails,
// the result is null and not the unjoined trunk.
TEST(MeshCommand, JoinsTheTreeOrFailsWithNothing) {
  for (bool fail : {false, true}) {
    auto trunk = host::PolygonObject::Alloc(4, 1);
    trunk->GetPolygonW()[0] = {0, 1, 2, 3};
    auto child = host::PolygonObject::Alloc(3, 1);
    child->GetPolygonW()[0] = {0, 1, 2, 2};
    trunk->InsertUnderLast(std::move(child));
    host::FailNextModelingCommands(fail ? 1 : 0);
    std::unique_ptr<host::BaseObject> result = FinishResult(std::move(trunk), true, nullptr);
    if (fail) {
      EXPECT_EQ(result, nullptr);
      continue;
    }
    ASSERT_NE(result, nullptr);
    const auto& joined = static_cast<const host::PolygonObject&>(*result);
    EXPECT_EQ(joined.GetPointCount(), 7);
    ASSERT_EQ(joined.GetPolygonCount(), 2);
    EXPECT_EQ(joined.Polygons()[1], (host::Polygon{4, 5, 6, 6}));
    EXPECT_TRUE(joined.Children().empty());
  }
}

TEST(MeshCommand, OffReturnsTheTrunkItself) {
  auto trunk = host::PolygonObject::Alloc(4, 1);
  host::PolygonObject* raw = trunk.get();
  // A failure is armed for the next modelling command, so getting the same trunk back shows that
  // none was run.
  host::FailNextModelingCommands(1);
  EXPECT_EQ(FinishResult(std::move(trunk), false, nullptr).get(), raw);
  // The armed failure was not used up, and left in place it would hit the next test that runs a
  // command.
  host::FailNextModelingCommands(0);
}

}  // namespace
}  // namespace verdanix
