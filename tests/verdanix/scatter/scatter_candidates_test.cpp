// Candidate points of the scatter: surface sampling, polygon centres, mesh points, and the vertex-map
// and selection data, against values worked out by hand from the sampling rules.
#include "scatter/scatter_candidates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lane_widths.h"
#include "scatter_fixture.h"
#include "seeded_random.h"

namespace verdanix {
namespace {

using host::Vector;

class ScatterCandidateTest : public ScatterFixture {
 protected:
  static std::unique_ptr<host::PolygonObject> Mesh(std::vector<Vector> points, std::vector<host::Polygon> polygons) {
    auto mesh = host::PolygonObject::Alloc(static_cast<std::int32_t>(points.size()),
                                           static_cast<std::int32_t>(polygons.size()));
    mesh->Points().assign(points.begin(), points.end());
    mesh->Polygons().assign(polygons.begin(), polygons.end());
    return mesh;
  }
};

TEST_F(ScatterCandidateTest, OneTriangleAlternatesWithItsDegenerateHalfStartingWithIt) {
  const auto mesh = Mesh({{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {{0, 1, 2, 2}});
  const ScatterCandidates c = SampleScatterSurface(*mesh, mesh->Points(), 5, 1234, true, 1.0);
  ASSERT_EQ(c.Count(), 5u);
  // Replay the stream by hand: attempts 1, 3, 5 ... fall on the degenerate half (share 0) and are always
  // rejected; attempts 2, 4 ... on the real triangle (share 1) are accepted when u + v <= 1.
  shapeworks::SeededRandom random;
  random.Seed(1234);
  std::vector<Vector> expected;
  for (int attempt = 1; expected.size() < 5; ++attempt) {
    const double u = random.Uniform();
    const double v = random.Uniform();
    if (u + v > 1.0) continue;
    random.Uniform();
    if (attempt % 2 == 1) continue;
    expected.push_back(Vector{10, 0, 0} * u + Vector{0, 0, 10} * v);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(c.positions[i], expected[i]) << i;
    EXPECT_EQ(c.polygonIndex[i], 0);
    EXPECT_EQ(c.referencePositions[i], c.positions[i]);
    // (b - a) x (c - a) of (10, 0, 0) and (0, 0, 10) points down.
    EXPECT_EQ(c.normals[i], (Vector{0, -1, 0}));
  }
}

// The draws, what each attempt takes of them and the triangle areas, worked out in vector lanes, give the
// candidates of the plain code bit for bit: by count and by density, over many rows of draws, on a mesh
// with polygons whose corners are not all points of it (never sampled where a triangle's corner is not).
TEST_F(ScatterCandidateTest, EveryLaneWidthGivesTheCandidatesOfThePlainCode) {
  const auto grid = Grid(30, 20, 300.0);
  host::Polygon* polygons = grid->GetPolygonW();
  polygons[7].a = -1;                         // neither triangle
  polygons[40].b = grid->GetPointCount();     // the second triangle (c, d, a) only
  polygons[41].d = grid->GetPointCount() + 9;  // the first triangle (a, b, c) only
  const auto bytesOf = [](const ScatterCandidates& c) {
    std::vector<unsigned char> bytes;
    const auto add = [&bytes](const auto& list) {
      const auto* first = reinterpret_cast<const unsigned char*>(list.data());
      bytes.insert(bytes.end(), first, first + list.size() * sizeof(list[0]));
    };
    add(c.positions);
    add(c.referencePositions);
    add(c.normals);
    add(c.polygonIndex);
    return bytes;
  };
  for (const bool byCount : {true, false}) {
    std::vector<unsigned char> plain;
    {
      const vxtest::LanesAtMost cap(host::lanes::kPlain);
      plain = bytesOf(SampleScatterSurface(*grid, grid->Points(), 3000, 77, byCount, 1.0));
    }
    ASSERT_GT(plain.size(), 1000u * (3 * sizeof(Vector) + sizeof(std::int32_t)));
    const ScatterCandidates c = SampleScatterSurface(*grid, grid->Points(), 3000, 77, byCount, 1.0);
    EXPECT_EQ(std::count(c.polygonIndex.begin(), c.polygonIndex.end(), 7), 0);
    EXPECT_GT(std::count(c.polygonIndex.begin(), c.polygonIndex.end(), 40), 0);
    EXPECT_GT(std::count(c.polygonIndex.begin(), c.polygonIndex.end(), 41), 0);
    for (const int width : vxtest::kLaneWidths) {
      const vxtest::LanesAtMost cap(width);
      EXPECT_EQ(bytesOf(SampleScatterSurface(*grid, grid->Points(), 3000, 77, byCount, 1.0)), plain)
          << "width " << width << (byCount ? ", by count" : ", by density");
    }
  }
}

TEST_F(ScatterCandidateTest, ReferencePositionsTakeTheSameWeightsOnTheReferencePoints) {
  const auto mesh = Mesh({{0, 0, 0}, {10, 0, 0}, {0, 0, 10}}, {{0, 1, 2, 2}});
  const std::vector<Vector> reference{{0, 5, 0}, {20, 5, 0}, {0, 5, 20}};
  const ScatterCandidates c = SampleScatterSurface(*mesh, reference, 3, 9, true, 1.0);
  ASSERT_EQ(c.Count(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(c.referencePositions[i].x, 2.0 * c.positions[i].x);
    EXPECT_DOUBLE_EQ(c.referencePositions[i].y, 5.0);
  }
}

TEST_F(ScatterCandidateTest, CountZeroOrNegativeGivesNoCandidates) {
  const auto grid = Grid(2, 2, 10.0);
  EXPECT_EQ(SampleScatterSurface(*grid, grid->Points(), 0, 1, true, 1.0).Count(), 0u);
  EXPECT_EQ(SampleScatterSurface(*grid, grid->Points(), -5, 1, true, 1.0).Count(), 0u);
}

TEST_F(ScatterCandidateTest, SameSeedSameCandidatesOtherSeedOthers) {
  const auto grid = Grid(4, 4, 100.0);
  const ScatterCandidates a = SampleScatterSurface(*grid, grid->Points(), 50, 7, true, 1.0);
  const ScatterCandidates b = SampleScatterSurface(*grid, grid->Points(), 50, 7, true, 1.0);
  const ScatterCandidates c = SampleScatterSurface(*grid, grid->Points(), 50, 8, true, 1.0);
  EXPECT_EQ(a.positions, b.positions);
  EXPECT_NE(a.positions, c.positions);
}

TEST_F(ScatterCandidateTest, ByDensityAcceptsOnlyDrawsWithinTheTriangleShare) {
  // 500 equal quads: 1000 halves of share 0.001 each; density 1 accepts r x 0.01 <= 0.001, so r <= 0.1.
  const auto grid = Grid(25, 20, 100.0);
  const ScatterCandidates c = SampleScatterSurface(*grid, grid->Points(), 20, 3, false, 1.0);
  ASSERT_EQ(c.Count(), 20u);
  shapeworks::SeededRandom random;
  random.Seed(3);
  std::size_t accepted = 0;
  std::int64_t attempt = 0;
  while (accepted < 20) {
    ++attempt;
    const double u = random.Uniform();
    const double v = random.Uniform();
    if (u + v > 1.0) continue;
    if (random.Uniform() > 0.1) continue;
    // Attempt k uses half k mod 1000: polygon (k mod 1000) div 2.
    EXPECT_EQ(c.polygonIndex[accepted], static_cast<std::int32_t>((attempt % 1000) / 2));
    ++accepted;
  }
}

TEST_F(ScatterCandidateTest, ByCountOnTwoEqualHalvesAcceptsEveryDrawInsideTheTriangle) {
  // Shares 0.5 each and q = r / 101 < 0.5: every attempt with u + v <= 1 is accepted, on the halves
  // (c, d, a) for odd attempts and (a, b, c) for even ones.
  const auto quad = Grid(1, 1, 10.0);
  const ScatterCandidates c = SampleScatterSurface(*quad, quad->Points(), 100, 55, true, 1.0);
  ASSERT_EQ(c.Count(), 100u);
  const Vector* p = quad->GetPointR();
  const host::Polygon q = quad->Polygons()[0];
  shapeworks::SeededRandom random;
  random.Seed(55);
  std::size_t accepted = 0;
  for (int attempt = 1; accepted < 100; ++attempt) {
    const double u = random.Uniform();
    const double v = random.Uniform();
    if (u + v > 1.0) continue;
    random.Uniform();
    const bool odd = attempt % 2 == 1;
    const Vector a = odd ? p[q.c] : p[q.a], b = odd ? p[q.d] : p[q.b], e = odd ? p[q.a] : p[q.c];
    EXPECT_EQ(c.positions[accepted], a + (b - a) * u + (e - a) * v) << accepted;
    ++accepted;
  }
}

TEST_F(ScatterCandidateTest, ZeroTotalAreaAcceptsEveryAttemptInsideTheTriangle) {
  const auto flat = Mesh({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {{0, 1, 2, 3}});
  const ScatterCandidates c = SampleScatterSurface(*flat, flat->Points(), 10, 4, true, 1.0);
  EXPECT_EQ(c.Count(), 10u);
  for (const Vector& n : c.normals) EXPECT_EQ(n, (Vector{}));
}

TEST_F(ScatterCandidateTest, AnUnreachableAcceptanceStopsAtTheAttemptCap) {
  // Density so large that q always exceeds the shares: the loop gives up instead of hanging.
  const auto quad = Grid(1, 1, 10.0);
  const ScatterCandidates c = SampleScatterSurface(*quad, quad->Points(), 1, 5, false, 1e12);
  EXPECT_EQ(c.Count(), 0u);
}

TEST_F(ScatterCandidateTest, PolygonCentresAreTheMeanOfFourCornerEntries) {
  const auto mesh = Mesh({{0, 0, 0}, {4, 0, 0}, {0, 0, 8}, {4, 0, 8}}, {{0, 1, 2, 2}, {0, 2, 3, 1}});
  const ScatterCandidates c = ScatterPolygonCentres(*mesh, mesh->Points());
  ASSERT_EQ(c.Count(), 2u);
  // (a + b + 2c) / 4, not the centroid.
  EXPECT_EQ(c.positions[0], (Vector{1, 0, 4}));
  EXPECT_EQ(c.polygonIndex[1], 1);
  EXPECT_EQ(c.positions[1], (Vector{2, 0, 4}));
  // Triangle: (b - a) x (c - a); quad: (b - d) x (c - a).
  EXPECT_EQ(c.normals[0], (Vector{0, -1, 0}));
  EXPECT_EQ(c.normals[1], (Vector{0, 1, 0}));
}

TEST_F(ScatterCandidateTest, MeshPointsTakeTheHighestPolygonHoldingThem) {
  std::vector<Vector> points(12);
  for (int i = 0; i < 12; ++i) points[static_cast<std::size_t>(i)] = {double(i), 0, double(i % 3)};
  std::vector<host::Polygon> polygons(8, host::Polygon{0, 1, 2, 2});
  polygons[3] = {5, 6, 7, 7};
  polygons[7] = {8, 9, 5, 5};
  const auto mesh = Mesh(points, polygons);
  const ScatterCandidates c = ScatterMeshPoints(*mesh, mesh->Points());
  ASSERT_EQ(c.Count(), 12u);
  EXPECT_EQ(c.polygonIndex[5], 7);
  EXPECT_EQ(c.polygonIndex[6], 3);
  EXPECT_EQ(c.polygonIndex[11], 0);  // used by no polygon
  EXPECT_EQ(c.normals[11], (Vector{0, 1, 0}));
  EXPECT_EQ(c.positions[4], (Vector{4, 0, 1}));
}

TEST_F(ScatterCandidateTest, VertexMapWeightsAndPolygonLists) {
  const auto mesh = Mesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}}, {{0, 1, 2, 3}, {1, 4, 2, 2}});
  ScatterSettings settings;
  settings.vertexMapThreshold = 0.5;
  host::VertexMapTag map({1.0f, 0.0f, 0.0f, 0.0f, 0.0f});
  ScatterPolygonData d = BuildScatterPolygonData(settings, *mesh, &map, nullptr);
  EXPECT_DOUBLE_EQ(d.polygonWeight[0], 0.25);
  EXPECT_EQ(d.weightedPolygons, (std::vector<std::int32_t>{0}));
  EXPECT_FALSE(d.hasSelection);

  host::VertexMapTag triangle({0.0f, 0.0f, 1.0f, 0.0f, 0.0f});
  d = BuildScatterPolygonData(settings, *mesh, &triangle, nullptr);
  EXPECT_DOUBLE_EQ(d.polygonWeight[1], 0.5);  // the third corner counts twice
  EXPECT_EQ(d.weightedPolygons, (std::vector<std::int32_t>{0, 1}));

  // Inverted at 0.5: 0.3 passes with weight 1 - 0.3 in single precision, 0.6 fails with weight 0.
  settings.vertexMapInvert = true;
  host::VertexMapTag inverted({0.3f, 0.6f, 0.6f, 0.6f, 0.6f});
  d = BuildScatterPolygonData(settings, *mesh, &inverted, nullptr);
  EXPECT_EQ(d.polygonWeight[0], 0.699999988079071 * 0.25);
  EXPECT_EQ(d.weightedPolygons, (std::vector<std::int32_t>{0}));
}

TEST_F(ScatterCandidateTest, AShortVertexMapLeavesTheCornersBeyondItWithoutWeight) {
  const auto mesh = Mesh({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {2, 0, 0}}, {{0, 1, 2, 3}, {1, 4, 2, 2}});
  ScatterSettings settings;
  host::VertexMapTag shortMap({0.0f, 0.0f});
  const ScatterPolygonData d = BuildScatterPolygonData(settings, *mesh, &shortMap, nullptr);
  EXPECT_TRUE(d.weightedPolygons.empty());
  EXPECT_DOUBLE_EQ(d.polygonWeight[1], 0.0);
}

TEST_F(ScatterCandidateTest, SelectionListsTheSelectedOrTheOtherPolygons) {
  const auto grid = Grid(3, 2, 10.0);
  host::SelectionTag selection;
  selection.Select(1);
  selection.Select(4);
  ScatterSettings settings;
  EXPECT_EQ(BuildScatterPolygonData(settings, *grid, nullptr, &selection).selectedPolygons,
            (std::vector<std::int32_t>{1, 4}));
  settings.invertSelection = true;
  EXPECT_EQ(BuildScatterPolygonData(settings, *grid, nullptr, &selection).selectedPolygons,
            (std::vector<std::int32_t>{0, 2, 3, 5}));
}

}  // namespace
}  // namespace verdanix
