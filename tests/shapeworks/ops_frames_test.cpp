// Directions and frames.
#include <cstring>
#include <limits>

#include "portable_math/portable_math.h"
#include "lane_widths.h"
#include "ops_fixture.h"
#include "ops_util.h"

namespace shapeworks::ops_test {
namespace {

constexpr double kC = 1.2167964475066282e-08;  // cos(rad(-90))
constexpr double kS = -0.9999999999999999;     // sin(rad(-90))

// A polyline's points and the directions a function gives for them, one per point.
struct DirectionCase {
  const char* name;
  std::vector<Vector> points;
  std::vector<Vector> expected;
};

// Each case through `directions`.
template <std::size_t kCases>
void ExpectDirectionCases(VectorArray (*directions)(const VectorArray&), const DirectionCase (&cases)[kCases]) {
  for (const DirectionCase& c : cases) {
    VectorArray points;
    for (const Vector& p : c.points) points.Append(p);
    const VectorArray r = directions(points);
    ASSERT_EQ(r.Count(), static_cast<std::int64_t>(c.expected.size())) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      SCOPED_TRACE(std::string(c.name) + " #" + std::to_string(i));
      EXPECT_VEC_EQ(r[i], c.expected[i]);
    }
  }
}

TEST_F(Ops, PolylineDirections) {
  const DirectionCase cases[] = {
      {"corner", {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}}},
      {"repeated point", {{0, 0, 0}, {0, 0, 0}, {0, 0, 5}}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 1}}},
      {"two points", {{1, 1, 1}, {1, 1, -3}}, {{0, 0, -1}, {0, 0, -1}}},
      // Mended: one point gives one zero direction, none gives none.
      {"one point", {{4, 5, 6}}, {{0, 0, 0}}},
      {"no point", {}, {}},
  };
  ExpectDirectionCases(&ops::PolylineDirections, cases);
}

TEST_F(Ops, PolylineDirectionsNormaliseByTheReciprocalOfTheLength) {
  const VectorArray r = ops::PolylineDirections(Points({{0, 0, 0}, {3, 0, 7}}));
  const double length = std::sqrt(3.0 * 3.0 + 7.0 * 7.0);
  const double inverse = 1.0 / length;
  EXPECT_VEC_EQ(r[0], Vector(3 * inverse, 0, 7 * inverse));
}

// At every lane width each direction is NormaliseByReciprocal of its segment, bit for bit: zero, tiny,
// huge, infinite and not-a-number segments among ordinary ones, more points than a vector holds.
TEST_F(Ops, PolylineDirectionsAreEachSegmentNormalisedAtEveryLaneWidth) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Vector> points = {{0, 0, 0}, {0, 0, 0}, {-0.0, 1e-300, 0}, {1e300, -1e300, 2}, {kInf, 0, 1}, {nan, 1, 2}};
  for (int i = 0; i < 13; ++i) points.push_back({portable::Sin(i * 0.9), i * 0.5, portable::Cos(i * 1.3)});
  VectorArray path;
  for (const Vector& p : points) path.Append(p);
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    const VectorArray r = ops::PolylineDirections(path);
    ASSERT_EQ(r.Count(), path.Count());
    for (std::int64_t i = 0; i + 1 < path.Count(); ++i) {
      const Vector expected = ops::detail::NormaliseByReciprocal(path[i + 1] - path[i]);
      EXPECT_EQ(std::memcmp(&r[i], &expected, sizeof expected), 0) << "segment #" << i << " width " << width;
    }
  }
}

TEST_F(Ops, PolylineDirectionsBack) {
  // Implementer's choice: the backward mirror of PolylineDirections (first direction repeated).
  const DirectionCase cases[] = {
      {"corner", {{0, 0, 0}, {2, 0, 0}, {2, 3, 0}}, {{-1, 0, 0}, {-1, 0, 0}, {0, -1, 0}}},
      {"two points", {{0, 0, 0}, {0, 0, 4}}, {{0, 0, -1}, {0, 0, -1}}},
      {"repeated point", {{0, 0, 5}, {0, 0, 5}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
      {"one point", {{4, 5, 6}}, {{0, 0, 0}}},
      {"no point", {}, {}},
  };
  ExpectDirectionCases(&ops::PolylineDirectionsBack, cases);
}

TEST_F(Ops, MatrixFromDirection) {
  struct Case {
    const char* name;
    Vector direction, up;
    Matrix expected;
  };
  const Matrix alongZ{{0, 0, 0}, {-1, 0, 0}, {0, kC, -kS}, {0, kS, kC}};
  const Case cases[] = {
      {"+Z, up +Y", {0, 0, 1}, {0, 1, 0}, alongZ},
      {"+Z scaled", {0, 0, 7}, {0, 1, 0}, alongZ},
      // Up parallel to the direction: xAxis zero, yAxis -s*d, zAxis c*d.
      {"+Y, up +Y", {0, 1, 0}, {0, 1, 0}, {{0, 0, 0}, {0, 0, 0}, {0, -kS, 0}, {0, kC, 0}}},
      // A zero direction makes every axis zero.
      {"zero", {0, 0, 0}, {0, 1, 0}, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Matrix m = ops::MatrixFromDirection(c.direction, c.up);
    EXPECT_VEC_EQ(m.offset, c.expected.offset);
    EXPECT_VEC_EQ(m.xAxis, c.expected.xAxis);
    EXPECT_VEC_EQ(m.yAxis, c.expected.yAxis);
    EXPECT_VEC_EQ(m.zAxis, c.expected.zAxis);
  }
  // The documented digits.
  const Matrix m = ops::MatrixFromDirection({0, 0, 1}, {0, 1, 0});
  EXPECT_EQ(m.yAxis.y, 1.2167964475066282e-08);
  EXPECT_EQ(m.yAxis.z, 0.9999999999999999);
  EXPECT_EQ(m.zAxis.y, -0.9999999999999999);
  EXPECT_EQ(m.zAxis.z, 1.2167964475066282e-08);
}

// The frames made side by side, in blocks of vector lanes, are the frames made one at a time, bit for bit:
// ordinary, zero (of either sign), parallel, tiny, huge, infinite and not-a-number directions, more of
// them than one block holds and a block left part empty.
TEST_F(Ops, FramesOfDirectionsAreTheFramesOfEachDirection) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Vector> directions = {{0, 0, 1},      {0, 0, 7},         {0, 1, 0},   {0, 0, 0},   {-0.0, -0.0, -0.0},
                                    {1e-300, 0, 0}, {1e300, 1e300, 0}, {kInf, 0, 0}, {nan, 1, 0}, {3, -4, 12}};
  std::vector<Vector> ups = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0}, {0, 1, 0},
                             {0, 1, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 0}, {-0.0, 0.5, 2}};
  for (int i = 0; i < 11; ++i) {
    directions.push_back({portable::Sin(i * 1.7), portable::Cos(i * 0.3) - 0.5, i * 0.25 - 1.0});
    ups.push_back(host::Cross(directions.back(), {0.01, 1.0, 0.01}));
  }
  std::vector<Matrix> frames(directions.size());
  std::vector<Matrix> batched(directions.size());  // through the client side and the batch record
  for (const int width : vxtest::kLaneWidths) {
    const vxtest::LanesAtMost cap(width);
    ops::detail::FramesOfDirections(directions, ups, frames);
    shapeworks::MatricesFromDirections(directions, ups, batched);
    for (std::size_t i = 0; i < directions.size(); ++i) {
      const Matrix expected = ops::MatrixFromDirection(directions[i], ups[i]);
      EXPECT_EQ(std::memcmp(&frames[i], &expected, sizeof expected), 0) << "direction #" << i << " width " << width;
      EXPECT_EQ(std::memcmp(&batched[i], &expected, sizeof expected), 0) << "direction #" << i << " width " << width;
    }
  }
  // A zero direction of negative zeros gives axes of positive zeros.
  EXPECT_FALSE(std::signbit(frames[4].xAxis.x));
  EXPECT_FALSE(std::signbit(ops::MatrixFromDirection({-0.0, -0.0, -0.0}, {0, 1, 0}).xAxis.x));
}

TEST_F(Ops, OrientPoints) {
  const VectorArray r = ops::OrientPoints(Points({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {2, -1, 3}}), {0, 0, 1}, {0, 1, 0});
  ASSERT_EQ(r.Count(), 4);
  EXPECT_VEC_EQ(r[0], Vector(-1, 0, 0));
  EXPECT_VEC_NEAR(r[1], Vector(0, 0, 1), 1.3e-8);
  EXPECT_VEC_EQ(r[1], Vector(0, kC, -kS));
  EXPECT_VEC_EQ(r[2], Vector(0, kS, kC));
  // p.x*xAxis + p.y*yAxis + p.z*zAxis, summed in this order, no offset.
  const Matrix f = ops::MatrixFromDirection({0, 0, 1}, {0, 1, 0});
  EXPECT_VEC_EQ(r[3], f.xAxis * 2.0 + f.yAxis * -1.0 + f.zAxis * 3.0);
  EXPECT_TRUE(ops::OrientPoints(VectorArray{}, {0, 0, 1}, {0, 1, 0}).Empty());
  // Up parallel to the direction: every point falls onto the line of the direction.
  const VectorArray line = ops::OrientPoints(Points({{1, 0, 0}, {0, 0, 1}}), {0, 1, 0}, {0, 1, 0});
  EXPECT_VEC_EQ(line[0], Vector(0, 0, 0));
  EXPECT_VEC_EQ(line[1], Vector(0, kC, 0));
}

}  // namespace
}  // namespace shapeworks::ops_test
