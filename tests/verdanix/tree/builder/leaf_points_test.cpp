// The leaf points written straight into the leaves object: the same bits as the scalar steps, over grids
// of several sizes and leaves past a stage, and extents that keep the first of equal extremes (signs of
// zero) and pass over not-a-number.
#include "portable_math/portable_math.h"
#include "tree/builder/leaf_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

#include "tree/builder/trunk_mesh.h"

namespace verdanix {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool SameBits(const host::Vector& a, const host::Vector& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct Leaf {
  host::Matrix frame;
  double size = 1.0;
  host::Vector anchor;
  std::vector<host::Vector> rowNoise;
};

struct Written {
  ObjectPointList points;
  host::Vector min;
  host::Vector max;
};

Written Write(std::span<const host::Vector> grid, std::int32_t cols, double scale, const std::vector<Leaf>& leaves) {
  Written w;
  w.points.push_back({7.0, 7.0, 7.0});  // a point that was there before is kept and left out of the extents
  LeafPointWriter writer(grid, cols, scale, w.points);
  for (const Leaf& leaf : leaves) writer.AppendLeaf(leaf.frame, leaf.size, leaf.anchor, leaf.rowNoise);
  writer.Finish(w.min, w.max);
  return w;
}

// What every point must be: the scalar steps of the leaf stage, the extents taken point by point.
Written Expected(std::span<const host::Vector> grid, std::int32_t cols, double scale, const std::vector<Leaf>& leaves) {
  Written w;
  w.points.push_back({7.0, 7.0, 7.0});
  w.min = {kInf, kInf, kInf};
  w.max = {-kInf, -kInf, -kInf};
  for (const Leaf& leaf : leaves) {
    for (std::size_t j = 0; j < grid.size(); ++j) {
      const host::Vector p = leaf.frame * (grid[j] * leaf.size) + leaf.anchor;
      w.points.push_back((p + leaf.rowNoise[j / static_cast<std::size_t>(cols + 1)]) * scale);
      ExtendExtents(w.points.back(), w.min, w.max);
    }
  }
  return w;
}

void ExpectSame(const Written& got, const Written& expected, const char* what) {
  ASSERT_EQ(got.points.size(), expected.points.size()) << what;
  for (std::size_t i = 0; i < got.points.size(); ++i) {
    ASSERT_TRUE(SameBits(got.points[i], expected.points[i])) << what << ", point " << i;
  }
  EXPECT_TRUE(SameBits(got.min, expected.min)) << what << ": " << got.min.x << " " << got.min.y << " " << got.min.z;
  EXPECT_TRUE(SameBits(got.max, expected.max)) << what << ": " << got.max.x << " " << got.max.y << " " << got.max.z;
}

// A grid of (rows + 1) x (cols + 1) points of uneven coordinates.
std::vector<host::Vector> Grid(std::int32_t rows, std::int32_t cols) {
  std::vector<host::Vector> grid;
  for (std::int32_t j = 0; j < (rows + 1) * (cols + 1); ++j) {
    grid.push_back({portable::Sin(j * 1.3) * 0.7, portable::Cos(j * 0.9) * 1.1 + 0.1, j * 0.37 - 1.0});
  }
  return grid;
}

std::vector<Leaf> Leaves(std::int32_t count, std::int32_t rows) {
  std::vector<Leaf> leaves;
  for (std::int32_t l = 0; l < count; ++l) {
    const double a = 0.3 * l + 0.1;
    Leaf leaf;
    leaf.frame = host::RotX(a) * host::RotZ(1.7 * a) * host::RotY(-a);
    leaf.frame.offset = {0.01 * l, -0.02 * l, 0.5};
    leaf.size = 0.5 + 0.01 * l;
    leaf.anchor = {10.0 * portable::Sin(a), 3.0 * l, -2.0 * portable::Cos(a)};
    for (std::int32_t r = 0; r <= rows; ++r) leaf.rowNoise.push_back({0.001 * r * l, -0.002 * r, 0.003 * l});
    leaves.push_back(leaf);
  }
  return leaves;
}

TEST(LeafPoints, SameBitsAsTheScalarStepsForEveryGridSize) {
  struct Case {
    std::int32_t rows;
    std::int32_t cols;
    std::int32_t leaves;
  };
  // 4, 8, 18 and 24 points (12, 24, 54, 72 doubles), a grid larger than a stage, leaves past a stage.
  const Case cases[] = {{1, 1, 3}, {3, 1, 5}, {5, 2, 7}, {5, 3, 2}, {40, 20, 3}, {5, 2, 150}};
  for (const Case& c : cases) {
    const std::vector<host::Vector> grid = Grid(c.rows, c.cols);
    const std::vector<Leaf> leaves = Leaves(c.leaves, c.rows);
    ExpectSame(Write(grid, c.cols, 0.01, leaves), Expected(grid, c.cols, 0.01, leaves),
               ("grid " + std::to_string(c.rows) + "x" + std::to_string(c.cols)).c_str());
  }
}

// Points whose x is +0 or -0 after a first point that is no extreme, in an order that lets the lanes meet
// the other zero first: the extents must keep the first zero met, as the point by point extents do.
TEST(LeafPoints, ExtentsKeepTheFirstOfEqualZerosAndPassOverNotANumber) {
  struct Case {
    const char* name;
    double firstX;   // no extreme: above the zeros for the minimum, below for the maximum
    double secondX;  // the first zero met; every other point has the other zero
    host::Vector anchor;
  };
  const Case cases[] = {
      {"minimum +0 first", 5.0, 0.0, {-0.0, 1.0, 2.0}},  {"minimum -0 first", 5.0, -0.0, {-0.0, 1.0, 2.0}},
      {"maximum +0 first", -5.0, 0.0, {-0.0, 1.0, 2.0}}, {"maximum -0 first", -5.0, -0.0, {-0.0, 1.0, 2.0}},
      {"not-a-number y", 5.0, 0.0, {-0.0, NaN, 2.0}},    {"infinite z", -5.0, -0.0, {-0.0, 1.0, -kInf}}};
  for (const Case& c : cases) {
    std::vector<host::Vector> grid;
    for (std::int32_t j = 0; j < 18; ++j) {
      const double x = j == 0 ? c.firstX : j % 2 == 1 ? c.secondX : -c.secondX;
      grid.push_back({x, 1.0 + j, 2.0 + 0.5 * j});
    }
    // Zero x components of the other axes, the anchor and the noise keep each point's sign of x.
    Leaf leaf;
    leaf.frame = {{-0.0, 0.0, 0.0}, {1.0, 0.0, 0.0}, {-0.0, 1.0, 0.0}, {-0.0, 0.0, 1.0}};
    leaf.anchor = c.anchor;
    leaf.rowNoise.assign(6, {-0.0, 0.0, 0.0});
    const std::vector<Leaf> leaves(3, leaf);
    ExpectSame(Write(grid, 2, 2.0, leaves), Expected(grid, 2, 2.0, leaves), c.name);
  }
}

TEST(LeafPoints, NoLeavesGiveEmptyExtents) {
  const std::vector<host::Vector> grid = Grid(3, 1);
  const Written w = Write(grid, 1, 1.0, {});
  EXPECT_EQ(w.points.size(), 1u);
  EXPECT_TRUE(SameBits(w.min, {kInf, kInf, kInf}));
  EXPECT_TRUE(SameBits(w.max, {-kInf, -kInf, -kInf}));
}

}  // namespace
}  // namespace verdanix
