// The trunk mesh: cap polygons, node bulges and the trunk's texture coordinates.
#include "tree/builder/trunk_mesh.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "tree/builder/build_start.h"
#include "tree/builder/mesh_settings.h"
#include "tree/builder/trunk_skeleton.h"
#include "tree/builder/tube_uv.h"
#include "verdanix/tree/builder/builder_fixture.h"

namespace verdanix {
namespace {

using testing::BuilderTest;

TEST(TrunkCaps, CountFollowsTheSides) {
  struct Case {
    bool caps;
    std::int32_t sides;
    std::int32_t count;
  };
  const Case cases[] = {{false, 8, 0}, {true, 1, 0}, {true, 2, 0}, {true, 3, 2}, {true, 4, 2}, {true, 5, 4},
                        {true, 6, 4},  {true, 7, 6}, {true, 8, 6}, {true, 9, 8}, {true, 10, 8}};
  for (const Case& c : cases) EXPECT_EQ(TrunkCapCount(c.caps, c.sides), c.count) << c.sides;
}

TEST(TrunkCaps, BasePolygonsAndTheirTopTwins) {
  struct Case {
    std::int32_t sides;
    std::vector<host::Polygon> base;
  };
  const Case cases[] = {
      {3, {{0, 1, 2, 2}}},
      {4, {{0, 1, 2, 3}}},
      {8, {{0, 1, 2, 3}, {0, 3, 4, 7}, {4, 5, 6, 7}}},
      {9, {{0, 1, 2, 3}, {0, 3, 4, 8}, {4, 5, 7, 8}, {5, 6, 7, 7}}},
      {10, {{0, 1, 2, 3}, {0, 3, 4, 9}, {4, 5, 8, 9}, {5, 6, 7, 8}}},
  };
  const std::int32_t top = 100;
  for (const Case& c : cases) {
    std::vector<host::Polygon> polygons(static_cast<std::size_t>(TrunkCapCount(true, c.sides)));
    ASSERT_EQ(polygons.size(), 2 * c.base.size()) << c.sides;
    WriteCapPolygons(c.sides, top, polygons);
    for (std::size_t i = 0; i < c.base.size(); ++i) {
      EXPECT_EQ(polygons[2 * i], c.base[i]) << c.sides << " " << i;
      const host::Polygon& b = c.base[i];
      EXPECT_EQ(polygons[2 * i + 1], (host::Polygon{b.a + top, b.b + top, b.c + top, b.d + top})) << c.sides;
    }
    for (const host::Polygon& p : polygons) {
      for (std::int32_t index : {p.a, p.b, p.c, p.d}) {
        EXPECT_TRUE((index >= 0 && index < c.sides) || (index >= top && index < top + c.sides)) << c.sides;
      }
    }
  }
}

// Following the path turns the rings' reference axis from X to Z whenever the path link is set: a link to
// an object that is no spline keeps the trunk straight, but its rings turn a quarter about the trunk.
TEST_F(BuilderTest, FollowPathTurnsTheRingsWheneverThePathLinkIsSet) {
  const auto firstRing = [](bool followPath, bool pathLinked) {
    BuilderSettings s = testing::PlainTree();
    s.trunk.followPath = followPath;
    s.trunk.pathLinked = pathLinked;
    MeshSettings mesh;
    mesh.trunk.radius = 10.0;
    const BuildStart start = StartBuild(s, {});
    const TrunkSkeleton trunk = BuildTrunkSkeleton(s, start);
    host::Vector low, high;
    TrunkMesh result = BuildTrunkMesh(s, mesh, start, trunk, low, high);
    return std::move(result.baseRing);
  };
  const host::VectorArray plain = firstRing(false, false);
  const host::VectorArray unlinked = firstRing(true, false);
  const host::VectorArray linked = firstRing(true, true);
  ASSERT_EQ(plain.Count(), 8);
  ASSERT_EQ(unlinked.Count(), 8);
  ASSERT_EQ(linked.Count(), 8);
  for (std::int64_t k = 0; k < 8; ++k) {
    EXPECT_EQ(unlinked[k], plain[k]) << k;
    // Frame axis x = up x W: (-1, 0, 0) with the X reference, (0, 0, -1) with the Z reference.
    EXPECT_NEAR(linked[k].x, -plain[k].z, 1e-6) << k;
    EXPECT_NEAR(linked[k].z, plain[k].x, 1e-6) << k;
    EXPECT_NEAR(linked[k].y, plain[k].y, 1e-6) << k;
  }
}

// Extents taken over some points apart and merged must equal extending point by point, to the bit: a
// signed zero tied with the extents so far must not replace them, and a point that is not a number is
// passed over either way.
TEST(Extents, MergingEqualsExtendingPointByPoint) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::nan("");
  const std::vector<std::vector<host::Vector>> cases = {
      {},
      {{1.0, -2.0, 3.0}},
      {{-0.0, 0.0, -0.0}, {0.0, -0.0, 0.0}},
      {{0.0, -0.0, 5.0}, {-0.0, 0.0, -5.0}, {2.0, -3.0, 0.0}},
      {{nan, 1.0, -1.0}, {4.0, nan, 0.0}},
  };
  const std::pair<host::Vector, host::Vector> starts[] = {{{0.0, -0.0, 0.0}, {-0.0, 0.0, -0.0}},
                                                          {{-1.0, -1.0, -1.0}, {1.0, 1.0, 1.0}}};
  const auto bits = [](const host::Vector& v) {
    std::array<std::uint64_t, 3> b;
    std::memcpy(b.data(), &v, sizeof b);
    return b;
  };
  for (const auto& [startMin, startMax] : starts) {
    for (const std::vector<host::Vector>& points : cases) {
      host::Vector stepMin = startMin, stepMax = startMax;
      for (const host::Vector& p : points) ExtendExtents(p, stepMin, stepMax);
      host::Vector apartMin{kInf, kInf, kInf}, apartMax{-kInf, -kInf, -kInf};
      for (const host::Vector& p : points) ExtendExtents(p, apartMin, apartMax);
      host::Vector mergedMin = startMin, mergedMax = startMax;
      MergeExtents(apartMin, apartMax, mergedMin, mergedMax);
      EXPECT_EQ(bits(mergedMin), bits(stepMin)) << points.size();
      EXPECT_EQ(bits(mergedMax), bits(stepMax)) << points.size();
    }
  }
}

TEST(TrunkNodes, BulgeIsLargestOnTheNodeRings) {
  struct Case {
    std::int32_t ring;
    std::int32_t spacing;
    double bulge;
  };
  const double between = 26.0 / 2916.0;  // x = 1/9: t = 1/18, t*t*(3 - 2t)
  const Case cases[] = {{0, 10, 0.5},  {9, 10, 0.5},     {10, 10, 0.5},    {19, 10, 0.5},
                        {20, 10, 0.5}, {4, 10, between}, {5, 10, between}, {2, 2, 0.5}};
  for (const Case& c : cases) EXPECT_NEAR(NodeBulge(c.ring, c.spacing), c.bulge, 1e-15) << c.ring;
}

TEST(TrunkNodes, ASpacingBelowOneCountsAsOne) {
  for (std::int32_t spacing : {0, -3}) {
    for (std::int32_t ring : {0, 1, 7}) {
      const double bulge = NodeBulge(ring, spacing);
      EXPECT_TRUE(std::isfinite(bulge));
      EXPECT_EQ(bulge, NodeBulge(ring, 1));
    }
  }
}

TEST(TubeUv, VRunsAlongTheTubeScaledByGrowth) {
  const TubeUvSettings uv{3.0, 1.0, false, false, false};
  const std::int32_t rows = 10;
  const host::UVWPolygon first = TubeQuadUv(uv, 0, rows, 0, 8, 0.5);
  const host::UVWPolygon last = TubeQuadUv(uv, rows - 1, rows, 7, 8, 0.5);
  EXPECT_DOUBLE_EQ(first.a.y, 0.0);
  EXPECT_DOUBLE_EQ(last.c.y, 1.5);
  EXPECT_DOUBLE_EQ(first.a.x, 1.0);
  EXPECT_DOUBLE_EQ(last.b.x, 0.0);
  EXPECT_DOUBLE_EQ(first.b.x, 1.0 - 1.0 / 8.0);
}

TEST(TubeUv, FlipsAndSwap) {
  struct Case {
    TubeUvSettings uv;
    host::Vector a;
    host::Vector c;
  };
  // Row 1 of 4, side 1 of 4, tile length 2 and around 1, growth 1: vA 0.5, vB 1, uA 0.25, uB 0.5.
  const Case cases[] = {
      {{2.0, 1.0, false, false, false}, {0.75, 0.5, 0.0}, {0.5, 1.0, 0.0}},
      {{2.0, 1.0, true, false, false}, {-0.75, 0.5, 0.0}, {-0.5, 1.0, 0.0}},
      {{2.0, 1.0, false, true, false}, {0.75, -0.5, 0.0}, {0.5, -1.0, 0.0}},
      {{2.0, 1.0, false, false, true}, {0.5, 0.75, 0.0}, {1.0, 0.5, 0.0}},
  };
  for (const Case& c : cases) {
    const host::UVWPolygon q = TubeQuadUv(c.uv, 1, 4, 1, 4, 1.0);
    EXPECT_EQ(q.a, c.a);
    EXPECT_EQ(q.c, c.c);
  }
}

}  // namespace
}  // namespace verdanix
