// Spline samples, surface points and normals (SampleSpline, PolygonCenter, GoldenAngleDisc,
// VertexNormals) and the host's Neighbor adjacency they use.
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "lane_widths.h"
#include "portable_math/portable_math.h"
#include "host/neighbor.h"
#include "host/objects.h"
#include "ops_fixture.h"
#include "ops_util.h"

namespace shapeworks::ops_test {
namespace {

std::unique_ptr<host::SplineObject> Spline(std::initializer_list<Vector> points) {
  auto spline = std::make_unique<host::SplineObject>();
  spline->Points().assign(points.begin(), points.end());
  return spline;
}

// --- SampleSpline

TEST_F(Ops, SampleSplineStraightLine) {
  const auto line = Spline({{0, 0, 0}, {8, 4, 0}});
  struct Case {
    double tMax;
    std::int32_t n, count;
    std::vector<double> fractions;  // of the full line
  };
  const Case cases[] = {
      {1.0, 5, 10, {0, 0.25, 0.5, 0.75, 1}},
      {0.5, 5, 10, {0, 0.125, 0.25, 0.375, 0.5}},
      {1.0, 3, 2, {0, 0.5, 1}},
      {1.0, 4, 50, {0, 1.0 / 3.0, 2.0 / 3.0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tMax * 1000 + c.n * 100 + c.count);
    const VectorArray r = ops::SampleSpline(*line, c.n, c.count, c.tMax);
    ASSERT_EQ(r.Count(), c.n);
    for (std::int32_t k = 0; k < c.n; ++k)
      EXPECT_VEC_NEAR(r[k], Vector(8, 4, 0) * c.fractions[k], 1e-12) << k;
    EXPECT_VEC_EQ(r[0], Vector(0, 0, 0));  // S[0] exactly
  }
}

TEST_F(Ops, SampleSplineSpacesByLength) {
  // An L-shaped spline: the samples are even in the parameter, the result even in length.
  const auto bend = Spline({{0, 0, 0}, {3, 0, 0}, {3, 1, 0}});
  const VectorArray r = ops::SampleSpline(*bend, 5, 101, 1.0);
  ASSERT_EQ(r.Count(), 5);
  const Vector expected[5] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}};
  for (int k = 0; k < 5; ++k) EXPECT_VEC_NEAR(r[k], expected[k], 1e-9) << k;
  // First point exactly S[0]; the last is S[count - 1] up to rounding.
  EXPECT_VEC_EQ(r[0], bend->GetSplinePoint(0.0));
  EXPECT_VEC_NEAR(r[4], bend->GetSplinePoint(1.0), 1e-12);
}

TEST_F(Ops, SampleSplineEmptyForNoPoints) {
  const auto line = Spline({{0, 0, 0}, {1, 0, 0}});
  for (std::int32_t n : {0, -2}) EXPECT_TRUE(ops::SampleSpline(*line, n, 10, 1.0).Empty()) << n;
}

TEST_F(Ops, SampleSplineMendedInput) {
  const auto line = Spline({{1, 2, 3}, {9, 2, 3}});
  // Mended: fewer than two samples (division by count - 1 = 0): an empty result.
  for (std::int32_t count : {1, 0, -5}) EXPECT_TRUE(ops::SampleSpline(*line, 5, count, 1.0).Empty()) << count;
  // Mended: n = 1 (division by n - 1 = 0): the first sample.
  const VectorArray one = ops::SampleSpline(*line, 1, 10, 1.0);
  ASSERT_EQ(one.Count(), 1);
  EXPECT_VEC_EQ(one[0], Vector(1, 2, 3));
  // Mended: coinciding first samples (0/0 weight): weight 0.
  const auto stalled = Spline({{0, 0, 0}, {0, 0, 0}, {4, 0, 0}});
  const VectorArray a = ops::SampleSpline(*stalled, 5, 10, 1.0);
  ASSERT_EQ(a.Count(), 5);
  EXPECT_TRUE(AllFinite(a));
  EXPECT_VEC_EQ(a[0], Vector(0, 0, 0));
  for (int k = 0; k < 5; ++k) EXPECT_VEC_NEAR(a[k], Vector(k, 0, 0), 1e-12) << k;
  // A spline of length 0: n copies of its point.
  const auto still = Spline({{5, 5, 5}, {5, 5, 5}});
  const VectorArray b = ops::SampleSpline(*still, 4, 6, 1.0);
  ASSERT_EQ(b.Count(), 4);
  for (const Vector& p : b) EXPECT_VEC_EQ(p, Vector(5, 5, 5));
  // tMax 0: every sample the start.
  const VectorArray c = ops::SampleSpline(*line, 3, 4, 0.0);
  ASSERT_EQ(c.Count(), 3);
  for (const Vector& p : c) EXPECT_VEC_EQ(p, Vector(1, 2, 3));
}

// --- PolygonCenter

TEST_F(Ops, PolygonCenter) {
  host::PolygonObject object(5, 0);
  object.Points() = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {0, 3, 3}, {6, 6, 6}};
  struct Case {
    const char* name;
    host::Polygon polygon;
    Vector expected;
  };
  const Case cases[] = {
      {"triangle (c = d)", {0, 1, 2, 2}, {2, 1, 0}},
      {"quadrangle", {0, 1, 2, 3}, {1.5, 1.5, 0.75}},
      {"other quadrangle", {4, 4, 4, 0}, {4.5, 4.5, 4.5}},
      // Mended: a corner outside the points gives (0, 0, 0) instead of a read out of bounds.
      {"index past the end", {0, 1, 5, 5}, {0, 0, 0}},
      {"negative index", {-1, 1, 2, 3}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_VEC_EQ(ops::PolygonCenter(object, c.polygon), c.expected);
  }
}

// --- GoldenAngleDisc

TEST_F(Ops, GoldenAngleDisc) {
  struct Case {
    std::int32_t count;
    double scale, angle;
    std::vector<Vector> expected;
    double tolerance;  // the documented values have 6 and 5 decimals
  };
  const Case cases[] = {
      {3, 1.0, 0.0, {{5.771097, 0, 0}, {-7.364494, 0, 6.746424}, {1.126413, 0, -12.833683}}, kSixDecimals},
      {3, 1.0, 90.0, {{0, 0, 5.771097}}, kSixDecimals},
      {1, 1.0, 0.0, {{9.98749, 0, 0}}, 6e-6},
      {1, 2.0, 0.0, {{2 * 9.98749, 0, 0}}, 2 * 6e-6},
      {1, 1.0, -90.0, {{0, 0, -9.98749}}, 6e-6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count * 1000 + c.angle);
    const VectorArray r = ops::GoldenAngleDisc(c.count, c.scale, c.angle);
    ASSERT_EQ(r.Count(), c.count);
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_VEC_NEAR(r[i], c.expected[i], c.tolerance) << i;
  }
  for (std::int32_t count : {0, -3}) EXPECT_TRUE(ops::GoldenAngleDisc(count, 1, 0).Empty()) << count;
}

// Every build type gives the same bits: y = -0.99426 for point 143 of 250, whose square is rounded as one
// product (0.9885529476000001; a power call can round it one unit lower).
TEST_F(Ops, GoldenAngleDiscBitsDoNotDependOnTheBuild) {
  const VectorArray r = ops::GoldenAngleDisc(250, 1.0, 0.0);
  ASSERT_EQ(r.Count(), 250);
  EXPECT_EQ(r[143].x, -0x1.ef825a10b43aap+2);
  EXPECT_EQ(r[143].z, -0x1.d897341edad95p+2);
}

TEST_F(Ops, GoldenAngleDiscSpiral) {
  // Point i at angle 137.508 * i degrees from +X toward +Z; the last point at 13.75 * scale for 10 points,
  // at 14.07 * scale for 100.
  const VectorArray ten = ops::GoldenAngleDisc(10, 2.0, 0.0);
  EXPECT_NEAR(host::Length(ten[9]), 13.75 * 2.0, 0.01 * 2.0);
  const VectorArray hundred = ops::GoldenAngleDisc(100, 1.0, 0.0);
  EXPECT_NEAR(host::Length(hundred[99]), 14.07, 0.01);
  // count 1: r = sqrt(1 - 0.995^2).
  EXPECT_NEAR(ops::GoldenAngleDisc(1, 1.0, 0.0)[0].x, 100.0 * std::sqrt(1.0 - 0.995 * 0.995), 1e-12);
  for (int i = 1; i < 10; ++i) {
    const double expected = std::fmod(137.508 * i, 360.0);
    double angle = portable::Atan2(ten[i].z, ten[i].x) * 180.0 / 3.141592653589793;
    if (angle < 0) angle += 360.0;
    EXPECT_NEAR(angle, expected, 1e-4) << i;
  }
}

// --- VertexNormals

TEST_F(Ops, VertexNormals) {
  struct Case {
    const char* name;
    std::vector<Vector> points;
    std::vector<host::Polygon> polygons;
    std::vector<Vector> expected;
  };
  const std::vector<Vector> square = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  const Case cases[] = {
      {"quadrangle", square, {{0, 1, 2, 3}}, {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
      // The triangle a, b, c of the same points; the unused point gets (0, 1, 0).
      {"triangle", square, {{0, 1, 2, 2}}, {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, 1, 0}}},
      {"no polygons", square, {}, {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}}},
      {"no points", {}, {}, {}},
      // Two faces at a right angle: the shared edge gets their normalised mean.
      {"fold",
       {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}, {1, -1, 0}, {1, -1, 1}},
       {{0, 1, 2, 3}, {1, 2, 5, 4}},
       {{0, -1, 0},
        {std::sqrt(0.5), -std::sqrt(0.5), 0},
        {std::sqrt(0.5), -std::sqrt(0.5), 0},
        {0, -1, 0},
        {1, 0, 0},
        {1, 0, 0}}},
      // A degenerate polygon adds a zero vector but counts in the mean (which is then normalised).
      {"degenerate", square, {{0, 1, 2, 3}, {0, 0, 0, 0}}, {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
      // Mended by the adjacency: a corner index outside the points leaves every normal zero.
      {"bad index", square, {{0, 1, 2, 7}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host::PolygonObject object(static_cast<std::int32_t>(c.points.size()),
                               static_cast<std::int32_t>(c.polygons.size()));
    object.Points().assign(c.points.begin(), c.points.end());
    object.Polygons().assign(c.polygons.begin(), c.polygons.end());
    const VectorArray r = ops::VertexNormals(object);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_VEC_NEAR(r[i], c.expected[i], 1e-15) << i;
  }
}

TEST_F(Ops, VertexNormalsFollowTheWinding) {
  // A closed cube wound outward gets outward-pointing corner normals.
  host::PolygonObject cube(8, 6);
  cube.Points() = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                   {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
  cube.Polygons() = {{0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}, {3, 2, 1, 0}, {4, 5, 6, 7}};
  const VectorArray r = ops::VertexNormals(cube);
  ASSERT_EQ(r.Count(), 8);
  for (int i = 0; i < 8; ++i) {
    EXPECT_VEC_NEAR(r[i], cube.Points()[i] * (1.0 / std::sqrt(3.0)), 1e-15) << i;
  }
}

bool SameBits(const Vector& a, const Vector& b) {
  const auto same = [](double x, double y) { return std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y); };
  return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

// The normals as a walk over the host's adjacency: every point's faces in the order the adjacency lists
// them, each face normal computed where it is met. The one-pass normals must give these bits.
std::vector<Vector> NormalsOverTheAdjacency(const host::PolygonObject& object) {
  const std::int32_t n = object.GetPointCount();
  const Vector* points = object.GetPointR();
  const host::Polygon* polygons = object.GetPolygonR();
  host::Neighbor neighbor;
  if (!neighbor.Init(n, polygons, object.GetPolygonCount())) return std::vector<Vector>(static_cast<std::size_t>(n));
  std::vector<Vector> normals;
  for (std::int32_t i = 0; i < n; ++i) {
    const std::span<const std::int32_t> around = neighbor.GetPointPolys(i);
    if (around.empty()) {
      normals.push_back({0.0, 1.0, 0.0});
      continue;
    }
    Vector sum{};
    for (const std::int32_t index : around) {
      const host::Polygon& p = polygons[index];
      const Vector& a = points[p.a];
      const Vector& d = p.IsTriangle() ? a : points[p.d];
      Vector f = host::Cross(points[p.b] - d, points[p.c] - a);
      f = ops::detail::NormaliseByReciprocal(ops::detail::NormaliseByReciprocal(f));
      sum = sum + f;
    }
    normals.push_back(ops::detail::NormaliseByReciprocal(sum * (1.0 / static_cast<double>(around.size()))));
  }
  return normals;
}

TEST_F(Ops, VertexNormalsHaveTheBitsOfAWalkOverTheAdjacency) {
  // A bumpy grid of quads, with triangles, polygons that repeat a corner, degenerate ones and unused
  // points mixed in: every point sums many faces, in an order that rounding would show.
  constexpr std::int32_t kCells = 24;
  constexpr std::int32_t kRow = kCells + 1;
  host::PolygonObject mesh(kRow * kRow + 3, 0);
  std::uint64_t state = 12345;
  const auto jitter = [&state] {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5;
  };
  for (std::int32_t r = 0; r < kRow; ++r) {
    for (std::int32_t c = 0; c < kRow; ++c) mesh.Points()[r * kRow + c] = {c + 0.4 * jitter(), jitter(), r + 0.4 * jitter()};
  }
  std::vector<host::Polygon> polygons;
  for (std::int32_t r = 0; r < kCells; ++r) {
    for (std::int32_t c = 0; c < kCells; ++c) {
      const std::int32_t a = r * kRow + c;
      switch ((r * 7 + c * 3) % 5) {
        case 0: polygons.push_back({a, a + 1, a + kRow + 1, a + kRow + 1}); break;  // a triangle
        case 1: polygons.push_back({a, a + 1, a + kRow + 1, a}); break;             // d repeats a
        default: polygons.push_back({a, a + kRow, a + kRow + 1, a + 1}); break;
      }
    }
  }
  polygons.push_back({5, 5, 5, 5});
  polygons.push_back({kRow * kRow + 1, 3, 3, 3});
  mesh.Polygons().assign(polygons.begin(), polygons.end());
  const std::vector<Vector> expected = NormalsOverTheAdjacency(mesh);
  // The face normals and means are computed in vector lanes where the processor has them: each width
  // gives the walk's bits.
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    const VectorArray r = ops::VertexNormals(mesh);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(expected.size())) << width;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_TRUE(SameBits(r[static_cast<std::int64_t>(i)], expected[i])) << i << " width " << width;
    }
  }
}

// --- Neighbor (host)

TEST(Neighbor, PolygonsAroundEachPoint) {
  const host::Polygon polygons[] = {{0, 1, 2, 3}, {1, 4, 2, 2}, {2, 2, 4, 5}};
  host::Neighbor n;
  ASSERT_TRUE(n.Init(7, polygons, 3));
  EXPECT_TRUE(n.IsBuilt());
  EXPECT_EQ(n.GetPointCount(), 7);
  const std::vector<std::vector<std::int32_t>> expected = {{0}, {0, 1}, {0, 1, 2}, {0}, {1, 2}, {2}, {}};
  for (std::int32_t p = 0; p < 7; ++p) {
    const auto polys = n.GetPointPolys(p);
    EXPECT_EQ(std::vector<std::int32_t>(polys.begin(), polys.end()), expected[p]) << p;
  }
  EXPECT_TRUE(n.GetPointPolys(7).empty());
  EXPECT_TRUE(n.GetPointPolys(-1).empty());
}

TEST(Neighbor, ReportsWhenItCannotBeBuilt) {
  const host::Polygon good[] = {{0, 1, 2, 2}};
  const host::Polygon outside[] = {{0, 1, 3, 3}};
  const host::Polygon negative[] = {{0, -1, 2, 2}};
  host::Neighbor n;
  EXPECT_FALSE(n.Init(3, outside, 1));
  EXPECT_FALSE(n.IsBuilt());
  EXPECT_TRUE(n.GetPointPolys(0).empty());
  EXPECT_FALSE(n.Init(3, negative, 1));
  EXPECT_FALSE(n.Init(-1, good, 1));
  EXPECT_FALSE(n.Init(3, good, -1));
  EXPECT_FALSE(n.Init(3, nullptr, 1));
  EXPECT_TRUE(n.Init(3, nullptr, 0));
  EXPECT_TRUE(n.GetPointPolys(1).empty());
  // A failed rebuild forgets the old adjacency.
  ASSERT_TRUE(n.Init(3, good, 1));
  EXPECT_EQ(n.GetPointPolys(1).size(), 1u);
  EXPECT_FALSE(n.Init(3, outside, 1));
  EXPECT_TRUE(n.GetPointPolys(1).empty());
}

}  // namespace
}  // namespace shapeworks::ops_test
